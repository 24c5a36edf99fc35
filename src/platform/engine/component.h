#pragma once

#include <memory>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Mirel::Platform {

class Component;
class Fields;
class SceneObject;
class Transform;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// A piece of behaviour or data on a scene object. Derive from it and override the hooks that you need.
///
/// Constructors only set defaults: templates hold components too, and those never come to life. Work begins in
/// `OnCreate`. What a hook throws is logged, and the hooks of other components still run.
class Component : public Object {
public:
    const Ref<SceneObject>& Owner() const { return _owner; }
    const Ref<Transform>& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy: the time between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _awake; }

    /// Runs the routine's first step at once, and the rest until it ends, is stopped or this component is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// For whoever has set fields through `Fields` on a component in use, such as an animator.
    void NotifyFieldsChanged();

    /// Removes this component alone. A transform goes only with its object, and throws `StateError`.
    void DestroyNow() override;

protected:
    /// Lists the fields that templates author, copies take over and animations drive. An override calls its base's.
    virtual void DescribeFields(Fields&) {}
    virtual void OnFieldsChanged() {}

    /// Once, when the whole template or scene has been built, whether or not the object is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, while the object and its relatives can still be used.
    virtual void OnDestroy() {}

    /// At the start of the first frame that finds it active and enabled, and again in the next if it throws.
    virtual void OnFirstFrame() {}
    /// Every frame from then on while active and enabled, in creation order: before and after the animations.
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    /// The object has another parent; a child came, went, moved among its siblings or was switched on or off.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class Fields;
    friend class Scene;
    friend class SceneObject;
    friend class Transform;

    enum class Stage { Built, Created, FirstFrameFailed, Running };

    void Create();
    void RefreshAwake();
    void RunDestructionHooks();

    Ref<SceneObject> _owner;
    ComponentFactory _factory = nullptr;
    Stage _stage = Stage::Built;
    bool _enabled = true;
    bool _awake = false;
};

}  // namespace Mirel::Platform
