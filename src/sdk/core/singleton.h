#pragma once

#include <memory>

#include "platform/engine/engine.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// The base of a hub that exists once in a run and comes into being when it is first asked for.
///
/// Main thread only: the instance ends with the run, which may end at any moment for another thread.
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

    static T*& Held() { return Engine::Current().State<Slot>().instance; }
};

}  // namespace MirelSDK
