#pragma once

#include <string_view>
#include <vector>

#include "platform/base/type_name.h"
#include "sdk/assets/named_pools.h"
#include "sdk/core/singleton.h"

namespace MirelSDK {

/// The game's pools by name: a class pool under its type's name, an object pool under its template's path.
///
/// No pool is made on demand. Spawning or returning through a name without a pool of that kind logs an error.
class PoolManager : public Singleton<PoolManager> {
public:
    /// These two do nothing when the name is taken.
    void CreateObjectPool(std::string_view assetPath, int capacity) { Create<PoolObject>(assetPath, capacity); }
    template <std::derived_from<IReUse> T>
    void CreateClassPool(int capacity) {
        Create<PoolClass>(NameOf<T>(), capacity);
    }

    /// Null when there is none.
    std::shared_ptr<IPool> GetPool(std::string_view poolName) const;
    /// Throws `ArgumentError` when the name is taken.
    void AddPool(std::shared_ptr<IPool> pool);
    /// Forgets a pool without releasing it.
    void RemovePool(std::string_view poolName);

    /// Destroys the idle instances. The pool stays.
    void ObjectPoolRelease(std::string_view assetPath);

    /// Releases the pool and forgets it.
    template <std::derived_from<IReUse> T>
    void ReleaseClassPool() {
        const auto pool = Find<PoolClass>(NameOf<T>());
        if (!pool) return;
        RemovePool(NameOf<T>());
        pool->Release();
    }

    template <std::derived_from<IReUse> T>
    std::shared_ptr<T> SpawnClass() {
        const std::shared_ptr<PoolClass> pool = Expect<PoolClass>(NameOf<T>(), "SpawnClass");
        return pool ? pool->Spawn<T>() : nullptr;
    }

    template <std::derived_from<Object> T>
    Ref<T> SpawnObject(std::string_view assetPath) {
        const auto pool = Expect<PoolObject>(assetPath, "SpawnObject");
        return pool ? pool->Spawn<T>() : nullptr;
    }

    template <std::derived_from<IReUse> T>
    void UnSpawnClass(const std::shared_ptr<T>& t) {
        if (const auto pool = Expect<PoolClass>(NameOf<T>(), "UnSpawnClass")) pool->UnSpawn(t);
    }

    template <std::derived_from<Object> T>
    void UnSpawnObject(std::string_view assetPath, const Ref<T>& t) {
        if (const auto pool = Expect<PoolObject>(assetPath, "UnSpawnObject")) pool->UnSpawn(t);
    }

    /// Releases every pool, oldest first, and forgets them all.
    void Release();

private:
    template <class T>
    static const std::string& NameOf() {
        static const std::string name = SimpleTypeName(typeid(T));
        return name;
    }

    template <class Kind>
    void Create(std::string_view name, int capacity) {
        if (GetPool(name)) return;
        const auto pool = std::make_shared<Kind>();
        pool->Init(std::string(name), capacity);
        AddPool(pool);
    }

    template <class Kind>
    std::shared_ptr<Kind> Find(std::string_view name) const {
        return std::dynamic_pointer_cast<Kind>(GetPool(name));
    }

    template <class Kind>
    std::shared_ptr<Kind> Expect(std::string_view name, std::string_view operation) const {
        auto pool = Find<Kind>(name);
        if (!pool) ReportMissing(name, operation);
        return pool;
    }

    static void ReportMissing(std::string_view name, std::string_view operation);

    std::vector<std::pair<std::string, std::shared_ptr<IPool>>> _poolDic;  // In the order of registration.
};

}  // namespace MirelSDK
