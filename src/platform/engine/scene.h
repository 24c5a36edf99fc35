#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/engine/routine_runner.h"
#include "platform/engine/scene_object.h"

namespace Mirel::Platform {

/// Owns scene objects, their components and their routines.
///
/// The engine has the one live scene. A template or a scene file is held in a dormant one, where no hook ever runs,
/// and comes to life by being copied.
class Scene {
public:
    enum class Kind { Live, Dormant };

    explicit Scene(Kind kind) : _kind(kind) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() { Abandon(); }

    /// A new top-level object whose transform comes from that factory.
    Ref<SceneObject> CreateObject(std::string name, ComponentFactory transform);

    /// Copies an object of any scene, with all below it, into this one; then runs the creation hooks. The copy keeps
    /// its local values under `parent`.
    Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<Transform>& parent = {});

    /// Destroys the top-level objects that are not kept across scenes, and copies those of `next` in.
    void Load(const Scene& next);

    const std::vector<Ref<Transform>>& Roots() const { return _roots; }

    /// The oldest active object of that name, or an empty handle.
    Ref<SceneObject> FindObject(std::string_view name) const;

    /// The oldest `T` on an active object, or an empty handle.
    template <class T>
    Ref<T> FindComponent() const {
        for (const auto& component : _components) {
            T* found = dynamic_cast<T*>(component.get());
            if (found && !component->IsDying() && component->Owner()->ActiveInHierarchy()) return found;
        }
        return {};
    }

    /// How many objects are alive.
    size_t ObjectCount() const;

private:
    friend class Component;
    friend class Engine;
    friend class Object;
    friend class SceneObject;
    friend class Transform;

    struct Copies;

    SceneObject& Build(std::string name, ComponentFactory transform, const Ref<Transform>& parent);
    Component& Attach(SceneObject& object, ComponentFactory factory);
    void Adopt(Object& object);
    SceneObject& BuildCopy(const SceneObject& original, const Ref<Transform>& parent, Copies& copies);
    static void BringToLife(const Copies& copies);

    void RunFirstFrameHooks();
    void RunSteps(void (Component::*step)());
    void Broadcast(const Callback<Component&>& hook);
    void ResumeRoutines() { _routines.Resume(); }
    void DestroyDoomed();
    /// Frees everything without running a hook.
    void Abandon();

    Kind _kind;
    uint64_t _lastId = 0;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<std::unique_ptr<Component>> _components;  // In creation order, which is the order of the hooks.
    std::vector<Ref<Transform>> _roots;
    std::vector<Ref<Object>> _doomed;
    bool _holdsDead = false;
    RoutineRunner _routines;
};

}  // namespace Mirel::Platform
