#include "tools/packer/pack.h"

#include <boost/json.hpp>

#include "app/aot_metadata_manifest.h"
#include "framework/loading/hot_update_load.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/scope_exit.h"
#include "platform/base/signature.h"
#include "platform/content/game_module.h"
#include "platform/content/text_asset.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/core/project_config.h"
#include "sdk/services/service_config.h"
#include "tools/packer/folder_lock.h"

namespace Mirel::Packer {

using namespace App;
namespace fs = std::filesystem;

namespace {

JsonNode ReadObject(const fs::path& file) {
    JsonNode document = JsonNode::Parse(ReadFile(file), file.string());
    if (!document.IsObject()) document.Fail("expected an object");
    return document;
}

// The runtime's built-in resources and default configuration, which it installs in share/mirel beside the bin folder
// of the packer; the build has them in the same place.
fs::path RuntimeAssetsFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/mirel";
}

// A game's own folder replaces the runtime's as a whole, so that what it holds is exactly what ships. Anything of that
// name is the game's: a link into a drive that is not mounted must not ship the runtime's in its place.
fs::path FolderOf(const fs::path& assetsFolder, std::string_view name) {
    const fs::path own = assetsFolder / name;
    if (fs::exists(fs::symlink_status(own))) {
        if (!fs::exists(own)) throw DataError(own.string() + " is a link to nothing");
        if (!fs::is_directory(own)) throw DataError(own.string() + " is not a folder");
        return own;
    }
    const fs::path runtime = RuntimeAssetsFolder() / name;
    if (!fs::is_directory(runtime)) {
        throw DataError(
            Format("{0} is not there, where an install of the runtime keeps its {1} beside the packer: "
                   "give the game a {1}/ folder of its own, or run the packer of an install",
                   runtime.string(), name));
    }
    return runtime;
}

std::string CompleteRecord(const JsonNode& authored, const Secrets& secrets, const ServerUrls& urls) {
    VersionStatus version = VersionStatus::DEBUG;
    authored.Read("version", version);
    const std::string set = version == VersionStatus::RELEASE ? "Release" : "Debug";

    boost::json::object record = authored.Value().as_object();
    record["apiSecret" + set] = secrets.apiSecret;
    record["EncryptKey"] = secrets.encryptKey;
    if (!urls.api.empty()) record["apiUrl" + set] = urls.api;
    if (!urls.resources.empty()) record["resUrl" + set] = urls.resources;
    return boost::json::serialize(record) + '\n';
}

// The app reads a resource from the first of its files in the order of the extensions of its kind, so a game's own file
// under an earlier extension would be read in place of the one that the packer writes.
void CheckNotShadowed(const AssetFiles& builtIn, const fs::path& builtInFolder, std::string_view path,
                      std::span<const std::string_view> extensions, std::string_view written) {
    for (const std::string_view extension : extensions) {
        if (extension == written) return;
        const std::string shadow = std::string(path).append(extension);
        if (builtIn.contains(shadow)) {
            throw DataError(
                Format("{0}: the app would read it in place of the {1}{2} that the packer writes: remove it",
                       (builtInFolder / shadow).string(), path, written));
        }
    }
}

// The address from which devices download the game, which they fetch only over HTTPS.
void CheckResourceUrl(const std::string& url) {
    if (url.empty()) {
        throw ArgumentError(
            "The app would have no resource URL, from which devices download the game: give --res-url, or the "
            "resUrlRelease or resUrlDebug of the record, as its \"version\" selects");
    }
    if (!url.starts_with("https://")) {
        throw ArgumentError(
            Format("The resource URL {0} must begin with \"https://\": devices download only over HTTPS", url));
    }
    if (!url.ends_with('/')) {
        throw ArgumentError(
            Format("The resource URL {0} must end in \"/\": devices put the names of files right after it", url));
    }
}

// A refused pack leaves the app as it was: the new resources are made beside the old and put in their place only
// once every check has passed.
void PutInPlace(const fs::path& staged, const fs::path& resources) {
    const fs::path replaced = staged.parent_path() / "replaced";
    if (fs::exists(fs::symlink_status(resources))) fs::rename(resources, replaced);
    fs::rename(staged, resources);
}

}  // namespace

void PackApp(const fs::path& assetsFolder, const Secrets& secrets, const ServerUrls& urls, const fs::path& appFolder,
             const Action& alongside) {
    const fs::path config = FolderOf(assetsFolder, "config");
    const JsonNode record = ReadObject(config / "ProjectConfig.json");
    const JsonNode services = ReadObject(config / "ServiceConfig.json");
    const fs::path builtInFolder = FolderOf(assetsFolder, "resources");
    const AssetFiles builtIn = ReadAssetFiles(builtInFolder, secrets.files);
    constexpr std::string_view Written = ".txt";
    CheckNotShadowed(builtIn, builtInFolder, ContentKeyResource, TextAsset::Extensions, Written);
    CheckNotShadowed(builtIn, builtInFolder, ServiceConfig::ResPath, TextAsset::Extensions, Written);

    // Another packer of the same app would make its own in the same place.
    const FolderLock lock(appFolder);
    const fs::path packing = appFolder / ".packing";
    const ScopeExit removePacking([&] {
        std::error_code ignored;
        fs::remove_all(packing, ignored);
    });
    fs::remove_all(packing);
    const fs::path resources = packing / "app/resources";
    for (const auto& [path, bytes] : builtIn) WriteFile(resources / path, bytes);
    WriteFile((resources / ProjectConfig::ResPath) += ProjectConfig::Extensions[0],
              CompleteRecord(record, secrets, urls));
    WriteFile((resources / ContentKeyResource) += Written, ToBase64(PublicKeyOf(secrets.contentKey)));
    {
        // The app's own readers and codec on what was just written: what would fail at launch fails here.
        const Engine engine({.appFolder = packing / "app", .clock = std::make_shared<SystemClock>()});
        CheckResourceUrl(ProjectConfig::Instance().ResUrl());
        WriteFile((resources / ServiceConfig::ResPath) += Written,
                  UtilsEncryption::ToProtectString(boost::json::serialize(services.Value())));
        try {
            ServiceConfig::Load();
        } catch (const DataError& error) {
            throw DataError(
                Format("{0}, as the app reads it: {1}", (config / "ServiceConfig.json").string(), error.what()));
        }
    }
    if (alongside) alongside();
    PutInPlace(resources, appFolder / "resources");
}

AssetFiles GameAssets(Bytes gameModule) {
    AssetFiles files;
    files[HotUpdateLoad::AssetPathOf(HotUpdateLoad::GameAssemblyName)] = std::move(gameModule);
    for (const std::string& name : AotMetadataManifest::SupplementAssemblyList()) {
        files[HotUpdateLoad::AssetPathOf(name)] = GameModule::MakeMetadataImage(name);
    }
    return files;
}

}  // namespace Mirel::Packer
