#pragma once

#include <set>
#include <vector>

#include "platform/base/type_name.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/core/utils_log.h"

namespace MirelSDK {

/// Leases out items made from one asset path, and takes them back for the next user. It has no upper limit.
template <class T>
class ResourcePool {
public:
    using Item = Resource<T>;

    explicit ResourcePool(std::string resPath)
        : ResPath(std::move(resPath)), PoolRoot(SceneObject::Create(RootName())) {
        PoolRoot->KeepAcrossScenes();
    }
    ResourcePool(const ResourcePool&) = delete;
    ResourcePool& operator=(const ResourcePool&) = delete;
    virtual ~ResourcePool() = default;

    /// Makes that many idle items.
    virtual void Init(int initialSize) {
        for (int made = 0; made < initialSize; ++made) {
            if (Item item = CreateAsset()) AvailableResources.push_back(std::move(item));
        }
    }

    /// Forgets all items, and gives back the references that the pool took.
    virtual void Release() {
        UtilsLog::L("{0} Dispose", RootName());
        if (!LeasedResources.empty()) {
            UtilsLog::W("Disposing pool with {0} resources still leased", LeasedResources.size());
        }
        AvailableResources.clear();
        LeasedResources.clear();
        if (PoolRoot) PoolRoot->Destroy();
    }

    /// The idle item that came back last, or a new one. None when the asset cannot be loaded.
    Item Pop() {
        Item item;
        for (; !item && !AvailableResources.empty(); AvailableResources.pop_back()) item = AvailableResources.back();
        if (!item) {
            // Leased items that were destroyed never come back, and would otherwise pile up as they are replaced.
            std::erase_if(LeasedResources, [](const Item& leased) { return !leased; });
            item = CreateAsset();
        }
        if (!item) return nullptr;
        LeasedResources.insert(item);
        OnPop(item);
        return item;
    }

    /// Takes a leased item back. Anything else is logged and left alone.
    void Push(const Item& resource) {
        if (!resource) return UtilsLog::E("Attempted to release null resource");
        if (LeasedResources.erase(resource) == 0) return UtilsLog::E("Resource not leased from this pool");
        AvailableResources.push_back(resource);
        OnPush(resource);
    }

protected:
    virtual Item CreateAsset() { return ResourceHub::LoadAsset<T>(ResPath, PoolRoot); }
    virtual void OnPop(const Item&) {}
    virtual void OnPush(const Item&) {}

    std::vector<Item> AvailableResources;
    std::set<Item> LeasedResources;
    const std::string ResPath;
    const Ref<SceneObject> PoolRoot;  ///< Owns the references that the pool takes.

private:
    static std::string RootName() { return SimpleTypeName(typeid(T)) + "Pool"; }
};

/// A pool of instances of a template. They outlive scene loads, and are active only while leased.
class ResourcePoolGameObject : public ResourcePool<SceneObject> {
public:
    using ResourcePool::ResourcePool;

    /// Destroys the instances too, idle and leased.
    void Release() override;

protected:
    Item CreateAsset() override;
    void OnPop(const Item& go) override { go->SetActive(true); }
    void OnPush(const Item& go) override { go->SetActive(false); }
};

}  // namespace MirelSDK
