/*
 * Settles what becomes of an item that a pool will not keep: a plain object is told, a scene
 * instance is destroyed.
 */
#include "sdk/assets/named_pools.h"

#include "sdk/assets/resource_hub.h"

namespace MirelSDK {

void PoolClass::Init(std::string name, int capacity) {
    _poolName = std::move(name);
    _pool.Init(capacity, [](const std::shared_ptr<IReUse>& item) { item->ReUseOverflowRelease(); });
}

void PoolObject::Init(std::string assetPath, int capacity) {
    _assetPath = std::move(assetPath);
    _pool.Init(capacity, [](const Ref<Object>& item) {
        if (const auto instance = item.As<SceneObject>()) instance->Destroy();
    });
}

// Loaded through the hub, the instance answers for its own asset reference until it is destroyed.
Ref<SceneObject> PoolObject::LoadInstance() const { return ResourceHub::LoadGameObject(_assetPath); }

}  // namespace MirelSDK
