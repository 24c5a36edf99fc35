#include "tools/packer/pack.h"

#include <boost/json.hpp>

#include "app/aot_metadata_manifest.h"
#include "framework/loading/hot_update_load.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/signature.h"
#include "platform/content/game_module.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/core/project_config.h"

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

}  // namespace

void PackApp(const fs::path& assetsFolder, const Secrets& secrets, const ServerUrls& urls, const fs::path& appFolder) {
    const fs::path config = FolderOf(assetsFolder, "config");
    const JsonNode record = ReadObject(config / "ProjectConfig.json");
    const JsonNode services = ReadObject(config / "ServiceConfig.json");
    const AssetFiles builtIn = ReadAssetFiles(FolderOf(assetsFolder, "resources"), secrets.files);

    const fs::path resources = appFolder / "resources";
    fs::remove_all(resources);
    for (const auto& [path, bytes] : builtIn) WriteFile(resources / path, bytes);
    WriteFile((resources / ProjectConfig::ResPath) += ".json", CompleteRecord(record, secrets, urls));
    WriteFile((resources / ContentKeyResource) += ".txt", ToBase64(PublicKeyOf(secrets.contentKey)));

    // The app's own codec on the record just written: a record or a key that would fail at launch fails here.
    const Engine engine({.appFolder = appFolder, .clock = std::make_shared<SystemClock>()});
    WriteFile(resources / "Config/ServiceConfig.txt",
              UtilsEncryption::ToProtectString(boost::json::serialize(services.Value())));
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
