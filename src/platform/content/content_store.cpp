#include "platform/content/content_store.h"

#include <algorithm>
#include <set>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/game_module.h"
#include "platform/content/text_asset.h"
#include "platform/device/preferences.h"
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
    if (const uint64_t lowest = Lowest(installed); manifest.version < lowest) {
        throw DataError(Format("The content manifest {0} is older than {1}, the lowest that may be installed",
                               manifest.version, lowest));
    }
    WriteFileAtomically(ManifestPath(), manifestFile);
    _manifest = std::move(manifest);
    DeleteUnusedFiles();
    onInstalled();
}

uint64_t ContentStore::Lowest(InstalledRelease installed) {
    const uint64_t ran = HighestRun();
    return installed == InstalledRelease::Usable ? std::max(ran, Manifest().version) : ran;
}

void ContentStore::NoteRunning() {
    const uint64_t release = std::max(HighestRun(), Manifest().version);
    Preferences::Current().SetString(ReleaseRanKey, Format("{0} {1}", release, GameModule::RuntimeBuild()));
}

// What ran on another build says nothing of what may run on this one, as after an update of the app.
uint64_t ContentStore::HighestRun() {
    const std::string record = Preferences::Current().GetString(ReleaseRanKey);
    const std::vector<std::string_view> parts = Split(record, ' ');
    if (parts.size() != 2 || parts[1] != GameModule::RuntimeBuild()) return 0;
    return ParseNumber<uint64_t>(parts[0]).value_or(0);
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
