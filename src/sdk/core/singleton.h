#pragma once

#include <memory>

#include "platform/engine/engine.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Where the single instance of `T` is kept in the current run. Throws `StateError` off the main thread, where the run
/// may end at any moment, and with it the instance.
template <class Slot, class T>
Slot& SingletonSlot() {
    if (!Engine::IsMainThread()) throw StateError(SimpleTypeName(typeid(T)) + "'s instance is for the main thread");
    return Engine::Current().State<Slot>();
}

/// The base of a hub that exists once in a run and comes into being when it is first asked for.
///
/// Main thread only, and the static members throw `StateError` on another.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    /// The reference stays good until the run ends, even after `ClearInstance`.
    static T& Instance() {
        T*& instance = Held();
        if (instance) return *instance;
        const auto created = std::make_shared<T>();
        Engine::Current().Provide<T>(created);
        instance = created.get();
        static_cast<Singleton&>(*created).InitFirst();
        return *created;
    }

    static bool HaveInstance() { return Held() != nullptr; }

    /// Calls the instance's `Destroy` and forgets it, so that the next `Instance` makes another.
    static void ClearInstance() {
        if (Singleton* instance = Held()) instance->Destroy();
        Held() = nullptr;
    }

protected:
    Singleton() = default;

    /// Runs once, when `Instance` already answers this object.
    virtual void InitFirst() {}
    virtual void Destroy() {}

private:
    struct Slot {
        T* instance = nullptr;
    };

    static T*& Held() { return SingletonSlot<Slot, T>().instance; }
};

}  // namespace MirelSDK
