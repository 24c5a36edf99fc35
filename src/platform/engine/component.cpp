#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace Mirel::Platform {

const Ref<Transform>& Component::GetTransform() const { return _owner->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshAwake();
}

RoutineId Component::StartRoutine(Routine routine) { return GetScene()._routines.Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { GetScene()._routines.Stop(this, id); }
void Component::StopAllRoutines() { GetScene()._routines.StopAll(this); }

void Component::NotifyFieldsChanged() {
    RefreshAwake();
    if (IsAlive()) Guarded([this] { OnFieldsChanged(); });
}

void Component::DestroyNow() {
    if (IsDying()) return;
    if (this == GetTransform().Get()) throw StateError("A transform cannot be taken off its object");
    RunDestructionHooks();
    if (_owner) std::erase(_owner->_components, Ref(this));
    FinishDying();
}

void Component::Create() {
    if (_stage != Stage::Built || IsDying() || GetScene()._kind != Scene::Kind::Live) return;
    _stage = Stage::Created;
    Guarded([this] { OnCreate(); });
    RefreshAwake();
}

void Component::RefreshAwake() {
    const bool awake = _stage != Stage::Built && !IsDying() && _enabled && _owner && _owner->ActiveInHierarchy();
    if (std::exchange(_awake, awake) != awake) Guarded([&] { awake ? OnEnable() : OnDisable(); });
}

void Component::RunDestructionHooks() {
    if (!BeginDying()) return;
    RefreshAwake();
    if (_stage != Stage::Built) Guarded([this] { OnDestroy(); });
}

}  // namespace Mirel::Platform
