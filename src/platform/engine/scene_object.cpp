/*
 * Switches objects on and off, passes hooks to their components and destroys whole branches. The
 * hierarchy is walked through the transforms, and hooks run over handles copied beforehand, so
 * they may change the tree meanwhile. Destruction runs its hooks first, then unlinks the top
 * transform, and only then finishes the components and objects of the branch.
 */
#include "platform/engine/scene_object.h"

#include <map>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace Mirel::Platform {

namespace {

struct Layers {
    std::map<std::string, int> indices{{"Default", 0}};
};

// With ActiveOnly, a switched-off object hides its whole branch. Ancestors of the starting object
// are not looked at.
template <class Visit>
void VisitDepthFirst(const Transform& transform, Search search, const Visit& visit) {
    SceneObject& object = *transform.Owner();
    if (search == Search::ActiveOnly && !object.ActiveSelf()) return;
    visit(object);
    for (const auto& child : transform.Children()) VisitDepthFirst(*child, search, visit);
}

}  // namespace

int LayerIndex(std::string_view name) {
    auto& indices = Engine::Current().State<Layers>().indices;
    // The size is taken before the insertion, so the first new name gets 1 and the next 2, while a
    // known name keeps its number.
    return indices.try_emplace(std::string(name), static_cast<int>(indices.size())).first->second;
}

Ref<SceneObject> SceneObject::Create(std::string name, ComponentFactory transform) {
    return Engine::Current().GetScene().CreateObject(std::move(name), transform);
}

bool SceneObject::ActiveInHierarchy() const {
    if (!_active || !IsAlive()) return false;
    const auto& parent = _transform->Parent();
    return !parent || parent->Owner()->ActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    // Held by value, so that the parent told below is the one from before the refresh, even if
    // that moves this object.
    const Ref<Transform> parent = _transform->Parent();
    RefreshAwakeBelow();
    if (parent) parent->Owner()->Notify(&Component::OnChildrenChanged);
}

Ref<Component> SceneObject::AddComponent(ComponentFactory factory) {
    if (IsDying()) throw StateError("\"" + _name + "\" is being destroyed and takes no more components");
    const Ref<Component> component = &GetScene().Attach(*this, factory);
    component->Create();
    return component;
}

void SceneObject::DestroyNow() {
    if (!BeginDying()) return;

    // Hooks may destroy these objects themselves, or move others in and out. Whatever is below at the end goes too.
    for (bool hooksRan = true; hooksRan && IsAlive();) {
        // Another pass follows only if this one ran a hook, so components that hooks add or move
        // in are still reached.
        hooksRan = false;
        for (const auto& component : ComponentsBelow(Search::IncludeInactive)) {
            // The list is older than the hooks already run in this pass: an entry may be gone,
            // dying, or moved out of this branch, which spares it.
            if (!component || component->IsDying() || !component->GetTransform()->IsChildOf(_transform)) continue;
            component->RunDestructionHooks();
            hooksRan = true;
        }
    }
    if (!IsAlive()) return;

    // Unlink clears the parent, so it is kept for the notification. The child links stay, and
    // Subtree needs them.
    const Ref<Transform> parent = _transform->Parent();
    _transform->Unlink();
    for (const auto& object : Subtree()) {
        for (const auto& component : object->_components) component->FinishDying();
        object->BeginDying();
        object->FinishDying();
    }
    if (parent) parent->Owner()->Notify(&Component::OnChildrenChanged);
}

std::vector<Ref<Component>> SceneObject::ComponentsBelow(Search search) const {
    std::vector<Ref<Component>> all;
    VisitDepthFirst(*_transform, search, [&](const SceneObject& object) {
        all.insert(all.end(), object._components.begin(), object._components.end());
    });
    return all;
}

std::vector<Ref<SceneObject>> SceneObject::Subtree() const {
    std::vector<Ref<SceneObject>> all;
    VisitDepthFirst(*_transform, Search::IncludeInactive, [&](SceneObject& object) { all.emplace_back(&object); });
    return all;
}

void SceneObject::RefreshAwakeBelow() {
    for (const auto& component : ComponentsBelow(Search::IncludeInactive)) {
        if (component) component->RefreshAwake();
    }
}

void SceneObject::Notify(void (Component::*hook)()) {
    // Iterates over a copy, since a hook may add components to the original and invalidate its
    // iterators.
    for (const auto& component : std::vector(_components)) {
        if (!component || component->IsDying() || component->_stage == Component::Stage::Built) continue;
        Guarded([&] { (*component.*hook)(); });
    }
}

}  // namespace Mirel::Platform
