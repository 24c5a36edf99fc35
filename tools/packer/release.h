#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "platform/content/content_manifest.h"

namespace Mirel::Packer {

/// The bytes of each asset by its path, such as "Assets/Res/Locale/en.json".
using AssetFiles = std::map<std::string, Platform::Bytes>;

/// Every file in and below a folder, by its path from there. A folder that does not exist has none, but one that is a
/// link to nothing is refused. A link to a file in the folder is read as that file. Throws `DataError`, naming the
/// file, for a name that is not UTF-8, a link that leads outside the folder, to a folder or to nothing, anything that
/// is neither a file nor a folder, and a file that is one of `secrets` under another name, as a hard link is, or a copy
/// of one.
AssetFiles ReadAssetFiles(const std::filesystem::path& folder, std::span<const std::filesystem::path> secrets = {});

/// The folder, below the one served at the resource base URL, in which one version of the app looks for content.
std::filesystem::path ReleaseFolder(const std::filesystem::path& contentFolder, std::string_view appVersion);

/// One signed release of the content. The assets of a folder make one bundle, so a change costs players that folder.
class Release {
public:
    /// Throws `ArgumentError` for version 0 and for a path that would leave the content or holds a backslash, and
    /// `DataError` where devices would not read the manifest as it was written, as for a path that is not UTF-8.
    Release(const AssetFiles& assets, uint64_t version, Platform::ByteView privateKey);

    const Platform::Bytes& ManifestFile() const { return _manifestFile; }

    void WriteBundles(const std::filesystem::path& folder) const;

    /// Writes all that a server needs. The version file comes last and earlier releases' files stay, so a folder that
    /// is being served is never seen half done. It does not look at what the folder serves, so it can stage any
    /// release, even one that devices refuse.
    void Publish(const std::filesystem::path& folder) const;

    /// Publishes the release in place of the one that the folder serves, if any, where every device that has that one
    /// will take this one. Throws `StateError`, having written nothing, where the served one does not verify with this
    /// release's key, or has a number as high as this one's and is not this very release. It holds a lock of the folder
    /// from the check to the end, so a second packer publishing there waits, and then checks what this one served.
    void PublishUpdate(const std::filesystem::path& folder) const;

private:
    void CheckFollows(const std::filesystem::path& servedVersionFile) const;

    Platform::Bytes _publicKey;
    Platform::ContentVersion _version;
    Platform::Bytes _versionFile;
    Platform::Bytes _manifestFile;
    std::map<std::string, Platform::Bytes> _bundleFiles;
};

}  // namespace Mirel::Packer
