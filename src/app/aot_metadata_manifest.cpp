/*
 * Holds a fixed list of assembly names and publishes it as a field of a type defined in the app's
 * assembly.
 */
#include "app/aot_metadata_manifest.h"

#include "framework/loading/hot_update_load.h"

namespace Mirel::App {

const std::vector<std::string>& AotMetadataManifest::SupplementAssemblyList() {
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference.
    static const std::vector<std::string> names{
        "MirelSDK.dll",   "Tweens.dll",        "Mirel.Framework.dll", "Json.dll",      "SystemCore.dll",
        "EngineCore.dll", "EngineTilemap.dll", "BaseClasses.dll",     "Skeletons.dll", "AssetBundles.dll"};
    return names;
}

void AotMetadataManifest::Publish() {
    Assembly::Define(std::string(HotUpdateLoad::AppAssemblyName))
        .AddType("AotMetadataManifest")
        .AddField("SupplementAssemblyList", SupplementAssemblyList());
}

}  // namespace Mirel::App
