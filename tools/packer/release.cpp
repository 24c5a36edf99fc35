#include "tools/packer/release.h"

#include "platform/base/errors.h"
#include "platform/base/files.h"

namespace Mirel::Packer {

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// No bundle is empty, so one that is lacking always shows in the size of a download.
constexpr std::string_view BundleHeading = "Mirel bundle\n";

}  // namespace

AssetFiles ReadAssetFiles(const fs::path& folder) {
    AssetFiles files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) files[file.path().lexically_relative(folder)] = ReadFile(file.path());
    }
    return files;
}

fs::path ReleaseFolder(const fs::path& contentFolder, std::string_view appVersion) {
    if (!IsContainedPath(appVersion)) throw ArgumentError("The app's version cannot be the name of a folder");
    return contentFolder / ContentPlatformName / appVersion;
}

Release::Release(const AssetFiles& assets, uint64_t version, ByteView privateKey) {
    if (version == 0) throw ArgumentError("Content versions start at 1");
    std::map<std::string, std::vector<const AssetFiles::value_type*>> byFolder;
    for (const auto& asset : assets) {
        if (!IsContainedPath(asset.first)) throw ArgumentError(asset.first + ": the path leaves the content");
        byFolder[fs::path(asset.first).parent_path()].push_back(&asset);
    }

    ContentManifest manifest{.version = version};
    for (const auto& [folder, members] : byFolder) {
        Bytes bundle(BundleHeading);
        for (const auto* asset : members) {
            manifest.assets[asset->first] = {manifest.bundles.size(), bundle.size(), Fingerprint::Of(asset->second)};
            bundle += asset->second;
        }
        manifest.bundles.push_back({folder, Fingerprint::Of(bundle)});
        _bundleFiles[manifest.bundles.back().FileName()] = std::move(bundle);
    }
    _manifestFile = manifest.Write(privateKey);
    _version = {version, _manifestFile.size()};
    _versionFile = _version.Write(privateKey);
}

void Release::WriteBundles(const fs::path& folder) const {
    for (const auto& [name, bytes] : _bundleFiles) WriteFileAtomically(folder / name, bytes);
}

void Release::Publish(const fs::path& folder) const {
    WriteBundles(folder);
    WriteFileAtomically(folder / _version.ManifestFileName(), _manifestFile);
    WriteFileAtomically(folder / ContentVersion::FileName, _versionFile);
}

}  // namespace Mirel::Packer
