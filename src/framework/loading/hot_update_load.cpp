#include "framework/loading/hot_update_load.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/content/content_store.h"
#include "platform/content/game_module.h"
#include "platform/engine/engine.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/core/utils_log.h"
#include "sdk/util/utils_path.h"

namespace Mirel::Framework {

namespace {

using Names = std::vector<std::string>;

struct LoadedGame {
    std::shared_ptr<Assembly> assembly;
};

std::nullopt_t GiveUp(std::string_view reason) {
    UtilsLog::E(reason);
    return std::nullopt;
}

// None when the app was built without the list, which is no app to run a game on.
std::optional<Names> AssembliesToSupplement() {
    const Assembly* app = Assembly::Find(HotUpdateLoad::AppAssemblyName);
    if (!app) return GiveUp("Assembly not found.");
    const Assembly::Type* manifest = app->GetType("AotMetadataManifest");
    if (!manifest) return GiveUp("Type AotMetadataManifest not found.");
    const std::any* field = manifest->GetField("SupplementAssemblyList");
    if (!field) return GiveUp("Field SupplementAssemblyList not found.");

    if (const auto* names = std::any_cast<Names>(field)) return *names;
    UtilsLog::E("SupplementAssemblyList is not a list of texts.");
    return Names{};
}

std::shared_ptr<TextAsset> LoadFileOf(std::string_view assemblyName) {
    const std::string path = HotUpdateLoad::AssetPathOf(assemblyName);
    if (!ResourceHub::Exists(path)) LogError(Format("The game cannot be loaded: the content has no {0}", path));
    return ResourceHub::LoadAsset<TextAsset>(path);
}

}  // namespace

std::string HotUpdateLoad::AssetPathOf(std::string_view assemblyName) {
    return UtilsPath::CombinePath("Assets", "Res", "Dll", UtilsPath::PlatformPath(), assemblyName) + ".bytes";
}

bool HotUpdateLoad::IsGameIn(const ContentManifest& release) {
    if (!release.assets.contains(AssetPathOf(GameAssemblyName))) return false;
    // The loader stops at an image that cannot be read, as one that content packed for another list of assemblies
    // lacks or one in a damaged bundle, and at one made for another build. Without a list nothing tells the build.
    return std::ranges::all_of(AssembliesToSupplement().value_or(Names{}), [&](const std::string& name) {
        Bytes image;
        return Guarded([&] { image = ContentStore::Current().Read(release, AssetPathOf(name)); }) &&
               GameModule::SupplementMetadata(image) != MetadataResult::OtherBuild;
    });
}

bool HotUpdateLoad::IsGameInstalled() { return IsGameIn(ContentStore::Current().Manifest()); }

Routine HotUpdateLoad::Load() { co_await HotUpdate(); }

Routine HotUpdateLoad::HotUpdate() {
    if (HotUpdateAss()) co_return;
    const std::optional<Names> names = AssembliesToSupplement();
    if (!names) co_return;

    std::string otherBuild;  // An assembly whose image says that the game was made for another build.
    for (const std::string& name : *names) {
        if (const auto image = LoadFileOf(name)) {
            const MetadataResult result = GameModule::SupplementMetadata(image->Contents());
            UtilsLog::L("Supplemented the metadata of {0}: {1}", image->Name(), result);
            if (result == MetadataResult::OtherBuild && otherBuild.empty()) otherBuild = name;
        } else {
            co_return;
        }
        co_await NextFrame();
    }
    // Its native code was linked against another runtime, so mapping it could do anything.
    if (!otherBuild.empty()) {
        co_return LogError(Format("The game cannot be loaded: {0} was made for another build of the app", otherBuild));
    }

    if (const auto code = LoadFileOf(GameAssemblyName)) {
        Engine::Current().State<LoadedGame>().assembly = GameModule::Load(code->Contents());
    } else {
        co_return;
    }
    if (HotUpdateAss()) {
        ContentStore::Current().NoteRunning();
    } else {
        UtilsLog::E("HotUpdateAss is null");
    }
    co_await NextFrame();
}

const std::shared_ptr<Assembly>& HotUpdateLoad::HotUpdateAss() {
    return Engine::Current().State<LoadedGame>().assembly;
}

}  // namespace Mirel::Framework
