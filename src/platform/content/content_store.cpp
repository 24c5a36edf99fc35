#include "platform/content/content_store.h"

#include <set>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/text_asset.h"
#include "platform/engine/engine.h"

namespace Mirel::Platform {

namespace fs = std::filesystem;

namespace {

fs::path Folder() { return fs::path(Engine::Current().DataFolder()) / "content"; }
fs::path ManifestPath() { return Folder() / "manifest"; }

}  // namespace

ContentStore& ContentStore::Current() { return Engine::Current().State<ContentStore>(); }

Bytes ContentStore::PublicKey() {
    return FromBase64(Trim(BuiltInResources::Current().Require<TextAsset>(ContentKeyResource)->Contents()));
}

const ContentManifest& ContentStore::Manifest() {
    if (!_manifest) {
        _manifest.emplace();
        Guarded([this] {
            if (fs::exists(ManifestPath())) _manifest = ContentManifest::Read(ReadFile(ManifestPath()), PublicKey());
        });
    }
    return *_manifest;
}

Bytes ContentStore::Read(std::string_view path) { return Read(Manifest(), path); }

Bytes ContentStore::Read(const ContentManifest& release, std::string_view path) const {
    const auto found = release.assets.find(path);
    if (found == release.assets.end()) throw DataError(Format("{0}: the content has no such asset", path));

    const auto& [bundle, offset, fingerprint] = found->second;
    Bytes bytes = ReadFilePart(PathOf(release.bundles[bundle]), offset, fingerprint.size);
    if (Fingerprint::Of(bytes) != fingerprint) throw DataError(Format("{0}: its bundle is damaged", path));
    return bytes;
}

std::string ContentStore::PathOf(const Bundle& bundle) const { return Folder() / bundle.FileName(); }

void ContentStore::Install(ByteView manifestFile, InstalledRelease installed) {
    ContentManifest manifest = ContentManifest::Read(manifestFile, PublicKey());
    if (installed == InstalledRelease::Usable && manifest.version < Manifest().version) {
        throw DataError("The content manifest is older than the installed one");
    }
    WriteFileAtomically(ManifestPath(), manifestFile);
    _manifest = std::move(manifest);
    DeleteUnusedFiles();
    onInstalled();
}

// What cannot be deleted now only wastes space, and the next launch tries again.
void ContentStore::DeleteUnusedFiles() {
    std::set<fs::path> used{ManifestPath()};
    for (const Bundle& bundle : Manifest().bundles) used.insert(PathOf(bundle));

    std::error_code ignored;
    for (const fs::directory_entry& file : fs::directory_iterator(Folder(), ignored)) {
        if (!used.contains(file.path())) fs::remove(file.path(), ignored);
    }
}

}  // namespace Mirel::Platform
