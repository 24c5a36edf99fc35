/*
 * Reads folders of assets into memory and builds from such a map a signed release: bundles, a
 * manifest of them and a version file. The constructor builds in that order, since the manifest
 * records the bundles' fingerprints and the version file the manifest's size. Publishing writes
 * the files in the same order, and PublishUpdate first makes sure that the release may follow the
 * one being served. ReadAssetFiles stands apart from this and refuses links and files that must
 * not ship.
 */
#include "tools/packer/release.h"

#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/signature.h"
#include "platform/base/utf8.h"
#include "tools/packer/folder_lock.h"

namespace Mirel::Packer {

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// No bundle is empty, so one that is lacking always shows in the size of a download.
constexpr std::string_view BundleHeading = "Mirel bundle\n";

// A link is followed only to a file in the folder, which is packed under the link's name. Repositories keep links, and
// one that led out could put anything on the content server, the signing key included.
fs::path Target(const fs::path& link) {
    std::error_code missing;
    fs::path target = fs::canonical(link, missing);
    if (missing) throw DataError(link.string() + " is a link to nothing");
    return target;
}

// Compares paths as text, which works because both are canonical. With the root /a/content, a
// target /a/content/x.png gives x.png and passes, while /a/keys/k gives ../keys/k and is refused.
void CheckLink(const fs::path& link, const fs::path& root) {
    const fs::path target = Target(link);
    const fs::path within = target.lexically_relative(root);
    if (within.empty() || *within.begin() == "..") {
        throw DataError(Format("{0} is a link to {1}, outside {2}, which is not packed", link.string(), target.string(),
                               root.string()));
    }
    if (fs::is_directory(target)) {
        throw DataError(link.string() +
                        " is a link to a folder, and only links to files are followed: put the "
                        "folder itself there");
    }
}

// Devices read a manifest with this same code, so what it makes of the file must be all that the file was made from.
void CheckReadsAsWritten(ByteView manifestFile, uint64_t version, ByteView privateKey, ByteView publicKey) {
    // Stands when the manifest can be read but gives other bytes when written again. The
    // comparison relies on the same manifest and key giving the same bytes each time.
    std::string problem = "it reads as another";
    try {
        if (ContentManifest::Read(manifestFile, publicKey).Write(privateKey) == manifestFile) return;
    } catch (const DataError& error) {
        problem = error.what();
    }
    throw DataError(Format("The manifest of content {0} would not reach devices as written: {1}", version, problem));
}

// A link to a secret, or a copy of one, as when the secrets folder was copied into the assets for a build.
void CheckIsNoSecret(const fs::path& file, std::span<const fs::path> secrets) {
    for (const fs::path& secret : secrets) {
        std::error_code unreadable;
        // Compares the files themselves and not their names, so a hard link is found as well as a
        // symbolic one. A secret that does not exist matches neither here nor below, where its
        // size comes back as the largest number.
        if (fs::equivalent(file, secret, unreadable)) {
            throw DataError(Format("{0} is the file {1}, a secret that must not ship", file.string(), secret.string()));
        }
        const uintmax_t size = fs::file_size(file);
        // Contents are read only where the sizes agree. Empty files are left out, as they would
        // equal any empty secret.
        if (size > 0 && size == fs::file_size(secret, unreadable) && ReadFile(file) == ReadFile(secret)) {
            throw DataError(
                Format("{0} is a copy of {1}, a secret that must not ship", file.string(), secret.string()));
        }
    }
}

}  // namespace

AssetFiles ReadAssetFiles(const fs::path& folder, std::span<const fs::path> secrets) {
    AssetFiles files;
    // A missing folder gives an empty map, and the caller decides whether that will do. A link to
    // nothing counts as present here, so that Target refuses it.
    if (!fs::exists(fs::symlink_status(folder))) return files;
    const fs::path root = Target(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (ToValidUtf8(name) != name) {
            throw DataError(ToValidUtf8(entry.path().string()) + ": devices read only names in UTF-8");
        }
        // Has to come before the test for a folder, which follows links: a link to a folder would
        // be skipped there without a word, and the iterator does not descend into it.
        if (entry.is_symlink()) CheckLink(entry.path(), root);
        if (entry.is_directory()) continue;
        if (!entry.is_regular_file()) throw DataError(entry.path().string() + " is neither a file nor a folder");
        CheckIsNoSecret(entry.path(), secrets);
        files[name] = ReadFile(entry.path());
    }
    return files;
}

// The version is checked before it is joined, since an absolute path on the right of "/" would
// discard contentFolder.
fs::path ReleaseFolder(const fs::path& contentFolder, std::string_view appVersion) {
    if (!IsContainedPath(appVersion)) throw ArgumentError("The app's version cannot be the name of a folder");
    return contentFolder / ContentPlatformName / appVersion;
}

Release::Release(const AssetFiles& assets, uint64_t version, ByteView privateKey)
    : _publicKey(PublicKeyOf(privateKey)) {
    if (version == 0) throw ArgumentError("Content versions start at 1");
    // Groups assets by their direct folder: UI/a.png and UI/b.png share a bundle, UI/Icons/c.png
    // goes into another, and files at the top share the one with an empty name. The pointers lead
    // into `assets`, which outlives them.
    std::map<std::string, std::vector<const AssetFiles::value_type*>> byFolder;
    for (const auto& asset : assets) {
        if (asset.first.find('\\') != std::string::npos) {
            throw ArgumentError(asset.first +
                                ": devices take no backslash in the path of an asset, and folders are "
                                "separated by \"/\": rename it");
        }
        if (!IsContainedPath(asset.first)) throw ArgumentError(asset.first + ": the path leaves the content");
        byFolder[fs::path(asset.first).parent_path()].push_back(&asset);
    }

    ContentManifest manifest{.version = version};
    for (const auto& [folder, members] : byFolder) {
        Bytes bundle(BundleHeading);
        for (const auto* asset : members) {
            // The bundle is added to the manifest only after this loop, so the present count is
            // the index it will get. The offset is taken before the bytes are appended: the
            // heading has 13 bytes, so the first asset starts at 13 and, if it is 100 bytes long,
            // the second at 113.
            manifest.assets[asset->first] = {manifest.bundles.size(), bundle.size(), Fingerprint::Of(asset->second)};
            bundle += asset->second;
        }
        // The fingerprint needs the finished bundle, heading included, and must be taken before
        // the bytes are moved away below.
        manifest.bundles.push_back({folder, Fingerprint::Of(bundle)});
        _bundleFiles[manifest.bundles.back().FileName()] = std::move(bundle);
    }
    _manifestFile = manifest.Write(privateKey);
    CheckReadsAsWritten(_manifestFile, version, privateKey, _publicKey);
    _version = {version, _manifestFile.size()};
    _versionFile = _version.Write(privateKey);
}

void Release::WriteBundles(const fs::path& folder) const {
    for (const auto& [name, bytes] : _bundleFiles) WriteFileAtomically(folder / name, bytes);
}

// The version file goes last because it leads to the manifest, and that to the bundles. If writing
// stops earlier, the folder still announces the release it had.
void Release::Publish(const fs::path& folder) const {
    WriteBundles(folder);
    WriteFileAtomically(folder / _version.ManifestFileName(), _manifestFile);
    WriteFileAtomically(folder / ContentVersion::FileName, _versionFile);
}

void Release::PublishUpdate(const fs::path& folder) const {
    // Held from the check to the last write. Otherwise packers of 6 and 7 could both find 5
    // served, and 6 could be written over 7.
    const FolderLock lock(folder);
    if (const fs::path served = folder / ContentVersion::FileName; fs::exists(served)) CheckFollows(served);
    Publish(folder);
}

void Release::CheckFollows(const fs::path& servedVersionFile) const {
    ContentVersion served;
    try {
        served = ContentVersion::Read(ReadFile(servedVersionFile), _publicKey);
    } catch (const DataError& error) {
        throw StateError(
            Format("{0} does not verify with the content key in use ({1}). Apps that have the release "
                   "served there take only content signed with the key that signed it: publish with the "
                   "secrets that hold that key, or into an empty folder to start afresh",
                   servedVersionFile.string(), error.what()));
    }
    // With 7 served, 8 passes here. A second 7 passes below only if its manifest is byte for byte
    // the served one, which lets the same release be published again, and 6 is refused.
    if (served.number < _version.number) return;
    const fs::path servedManifest = servedVersionFile.parent_path() / served.ManifestFileName();
    const bool isThisOne =
        served.number == _version.number && fs::exists(servedManifest) && ReadFile(servedManifest) == _manifestFile;
    if (!isThisOne) {
        throw StateError(
            Format("{0} serves content {1}, and devices that have it take only a release with a higher "
                   "number than that, not {2}",
                   servedVersionFile.parent_path().string(), served.number, _version.number));
    }
}

}  // namespace Mirel::Packer
