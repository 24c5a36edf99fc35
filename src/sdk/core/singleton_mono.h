#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "sdk/core/prelude.h"
#include "sdk/core/singleton.h"

namespace MirelSDK {

/// The base of a hub that is a component, because it needs frame hooks or routines. Main thread only, and the static
/// members throw `StateError` on another.
template <class T>
class SingletonMono : public Component {
public:
    /// The one in the scene, or else a new one on an object of its own that outlives scene loads. To keep it beyond
    /// the frame, take a `Ref`.
    static T& Instance() {
        Ref<T>& instance = Held();
        if (!instance) instance = Engine::Current().GetScene().FindComponent<T>();
        if (instance) return *instance;

        const auto object = SceneObject::Create(SimpleTypeName(typeid(T)));
        object->KeepAcrossScenes();
        instance = object->template AddComponent<T>();
        T& created = *instance;
        static_cast<SingletonMono&>(created).InitFirst();
        return created;
    }

    /// Whether one is held, without searching the scene.
    static bool HaveInstance() { return static_cast<bool>(Held()); }

    /// Destroys the held one together with its object. That happens at once, or the next search would find it again.
    static void ClearSingleton() {
        if (const Ref<T> instance = Held()) instance->Owner()->DestroyNow();
    }

protected:
    /// Runs only for a component that `Instance` created itself.
    virtual void InitFirst() {}

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Held() { return SingletonSlot<Slot, T>().instance; }
};

}  // namespace MirelSDK
