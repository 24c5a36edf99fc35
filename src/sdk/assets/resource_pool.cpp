/*
 * Creates and disposes of pooled scene objects: each new one is named after its asset, kept across
 * scene loads and left inactive until leased.
 */
#include "sdk/assets/resource_pool.h"

#include <filesystem>

namespace MirelSDK {

void ResourcePoolGameObject::Release() {
    const auto destroyAll = [](const auto& instances) {
        for (const Item& go : instances) {
            if (go) go->Destroy();
        }
    };
    // Both lists must be walked before the base Release, which clears them.
    destroyAll(AvailableResources);
    destroyAll(LeasedResources);
    ResourcePool::Release();
}

Ref<SceneObject> ResourcePoolGameObject::CreateAsset() {
    const Ref<SceneObject> go = ResourceHub::LoadGameObject(ResPath);
    if (!go) return nullptr;
    go->SetName(std::filesystem::path(ResPath).stem().string() + " <temp>");
    go->KeepAcrossScenes();
    go->SetActive(false);
    return go;
}

}  // namespace MirelSDK
