#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene_object.h"
#include "sdk/assets/pool.h"

namespace MirelSDK {

/// A plain object that a class pool can recycle.
class IReUse {
public:
    virtual ~IReUse() = default;

    /// It leaves a pool for use. A newly made one is not told.
    virtual void Spawn() = 0;
    /// It is about to go back.
    virtual void UnSpawn() = 0;
    /// The pool will not keep it.
    virtual void ReUseOverflowRelease() = 0;
};

/// A pool as `PoolManager` knows it.
class IPool {
public:
    virtual ~IPool() = default;

    virtual const std::string& PoolName() const = 0;
    virtual void Init(std::string name, int capacity) = 0;
    /// Lets go of the idle items. The pool stays usable.
    virtual void Release() = 0;
};

/// Recycles plain objects.
class PoolClass final : public IPool {
public:
    const std::string& PoolName() const override { return _poolName; }
    void Init(std::string name, int capacity) override;
    void Release() override { _pool.Release(); }

    /// An idle item, or a new one. An idle item of another type is dropped.
    template <std::derived_from<IReUse> T>
    std::shared_ptr<T> Spawn() {
        const auto item = std::dynamic_pointer_cast<T>(_pool.Spawn());
        if (!item) return std::make_shared<T>();
        item->Spawn();
        return item;
    }

    /// Throws `NullError` for no item.
    template <std::derived_from<IReUse> T>
    void UnSpawn(std::shared_ptr<T> t) {
        if (!t) throw NullError("No item was returned to the pool " + _poolName);
        t->UnSpawn();
        _pool.UnSpawn(t);
    }

private:
    std::string _poolName;
    Pool<std::shared_ptr<IReUse>> _pool;
};

/// Recycles instances of the template that it is named after. It neither activates nor deactivates them.
class PoolObject final : public IPool {
public:
    const std::string& PoolName() const override { return _assetPath; }
    void Init(std::string assetPath, int capacity) override;
    void Release() override { _pool.Release(); }

    /// An idle item that is a `T`, or else a new instance if that is one. An idle item of another type stays pooled.
    template <std::derived_from<Object> T>
    Ref<T> Spawn() {
        const auto destroyedOrWanted = [](const Ref<Object>& item) { return !item || item.As<T>(); };
        if (auto idle = _pool.SpawnIf(destroyedOrWanted).template As<T>()) return idle;
        const Ref<SceneObject> instance = LoadInstance();
        const Ref<T> item = instance.As<T>();
        if (instance && !item) instance->Destroy();  // Nobody could ever reach it.
        return item;
    }

    template <std::derived_from<Object> T>
    void UnSpawn(const Ref<T>& t) {
        if (t) _pool.UnSpawn(t);
    }

private:
    Ref<SceneObject> LoadInstance() const;

    std::string _assetPath;
    Pool<Ref<Object>> _pool;
};

}  // namespace MirelSDK
