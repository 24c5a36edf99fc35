/*
 * Owns objects and components, builds and copies object trees, runs component hooks and frees the
 * dead. Copying goes in stages: `BuildCopy` makes the tree and records which copy belongs to which
 * original, then `BringToLife` fills in the fields and calls `Create`. Destroyed objects stay in
 * the lists until `DestroyDoomed` sweeps them, so the hook loops can go by index while hooks
 * create or destroy.
 */
#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/fields.h"

namespace Mirel::Platform {

namespace {

// The dead leave the list before they are freed, because a destructor may let go of anything.
template <class T>
void FreeDead(std::vector<std::unique_ptr<T>>& all) {
    std::vector<std::unique_ptr<T>> dead;
    for (auto& object : all) {
        if (!object->IsAlive()) dead.push_back(std::move(object));
    }
    // Moving the dead out left null pointers behind.
    std::erase(all, nullptr);
}

}  // namespace

struct Scene::Copies {
    CopyMap map;
    std::vector<std::pair<Component*, Component*>> components;  // Original and copy, in creation order.
};

Ref<SceneObject> Scene::CreateObject(std::string name, ComponentFactory transform) {
    SceneObject& object = Build(std::move(name), transform, nullptr);
    object._transform->Create();
    return &object;
}

Ref<SceneObject> Scene::Instantiate(const SceneObject& original, const Ref<Transform>& parent) {
    if (parent && &parent->GetScene() != this) throw ArgumentError("The parent belongs to another scene");
    // A parent that has been destroyed becomes an empty handle here and counts as none.
    const Ref<Transform> place = parent.Get();
    Copies copies;
    SceneObject& copy = BuildCopy(original, nullptr, copies);
    copy._transform->Unlink();  // Only now, so that an object can be copied below itself.
    copy._transform->Link(place);
    BringToLife(copies);
    // Tested again, because a `Create` hook may have destroyed the parent.
    if (place) place->Owner()->Notify(&Component::OnChildrenChanged);
    return &copy;
}

void Scene::Load(const Scene& next) {
    if (&next == this) throw ArgumentError("A scene cannot be loaded into itself");
    // Goes over a copy, since destroying a root changes the list. A hook may also have destroyed
    // or reparented a later root, hence the tests.
    for (const auto& root : std::vector(_roots)) {
        if (root && !root->Parent() && !root->Owner()->IsKeptAcrossScenes()) root->Owner()->DestroyNow();
    }
    Copies copies;
    // All roots share one map and are built before any fields are copied, so references between
    // the trees follow the copies too.
    for (const auto& root : next._roots) BuildCopy(*root->Owner(), nullptr, copies);
    BringToLife(copies);
}

Ref<SceneObject> Scene::FindObject(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _objects, [name](const auto& object) { return object->Name() == name && object->ActiveInHierarchy(); });
    return found == _objects.end() ? nullptr : found->get();
}

// Leaves out destroyed objects that still wait to be freed.
size_t Scene::ObjectCount() const { return static_cast<size_t>(std::ranges::count_if(_objects, &Object::IsAlive)); }

SceneObject& Scene::Build(std::string name, ComponentFactory transform, const Ref<Transform>& parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    Adopt(*object);
    Attach(*object, transform);
    object->_transform = object->GetComponent<Transform>();
    object->_transform->Link(parent);
    return *_objects.emplace_back(std::move(object));
}

Component& Scene::Attach(SceneObject& object, ComponentFactory factory) {
    if (!factory) throw NullError("A component needs a factory");
    std::unique_ptr<Component> component = factory();
    const bool isTransform = dynamic_cast<Transform*>(component.get()) != nullptr;
    // The two must agree: the first component has to be a transform, and a later one must not be.
    // A mismatch throws before the object is changed.
    if (isTransform != object._components.empty())
        throw ArgumentError("An object has one transform, which comes first");
    Adopt(*component);
    component->_factory = factory;
    component->_owner = &object;
    object._components.emplace_back(component.get());
    // `Create` is left to the caller, because a copy needs its fields first.
    return *_components.emplace_back(std::move(component));
}

void Scene::Adopt(Object& object) {
    object._scene = this;
    object._id = ++_lastId;
}

SceneObject& Scene::BuildCopy(const SceneObject& original, const Ref<Transform>& parent, Copies& copies) {
    SceneObject& copy = Build(original._name, original._transform->_factory, parent);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._active = original._active;
    // Copies from a dormant scene inherit the mark; a copy of an object in any other scene does
    // not.
    copy._kept = original._kept && original.GetScene()._kind == Kind::Dormant;
    copies.map[&original] = &copy;
    for (const auto& component : original._components) {
        const bool isTransform = component.Get() == original._transform.Get();
        // `Build` has already attached the transform, and a second one would throw.
        Component& twin = isTransform ? *copy._transform : Attach(copy, component->_factory);
        copies.map[component.Get()] = &twin;
        copies.components.emplace_back(component.Get(), &twin);
    }
    for (const auto& child : original._transform->Children()) BuildCopy(*child->Owner(), copy._transform, copies);
    return copy;
}

void Scene::BringToLife(const Copies& copies) {
    // Every field is set before the first `Create`, so a hook that follows a reference finds its
    // target filled in.
    for (const auto& [original, copy] : copies.components) Fields(*copy).CopyFrom(Fields(*original), copies.map);
    for (const auto& [original, copy] : copies.components) copy->Create();
}

void Scene::RunFirstFrameHooks() {
    using enum Component::Stage;
    // The size is read anew each time, so components that a hook adds are reached in the same
    // pass.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (!component._awake || component._stage == Running) continue;
        // After a failure the stage is not `Running`, so the next call tries the hook again.
        component._stage = Guarded([&] { component.OnFirstFrame(); }) ? Running : FirstFrameFailed;
    }
}

void Scene::RunSteps(void (Component::*step)()) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // A component still at `Created` gets no steps, but one whose first-frame hook failed
        // does.
        if (component._awake && component._stage != Component::Stage::Created) Guarded([&] { (component.*step)(); });
    }
}

void Scene::Broadcast(const Callback<Component&>& hook) {
    // The count is fixed beforehand, so components that a hook adds miss this broadcast.
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
        if (_components[i]->_awake) Guarded([&] { hook(*_components[i]); });
    }
}

void Scene::DestroyDoomed() {
    // A destruction hook may doom further objects; they join the end of the list and go in the
    // same pass. Those already destroyed give null and are skipped.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (Object* doomed = _doomed[i].Get()) Guarded([doomed] { doomed->DestroyNow(); });
    }
    _doomed.clear();
    if (!std::exchange(_holdsDead, false)) return;
    // Components go first, while the owners that they point to still exist.
    FreeDead(_components);
    FreeDead(_objects);
}

void Scene::Abandon() {
    // Ends a life without running the destruction hooks.
    const auto expire = [](Object& object) {
        object._dying = true;
        object._life.reset();
    };
    // Everything expires before anything is freed, so a destructor finds its handles into this
    // scene empty.
    for (const auto& component : _components) expire(*component);
    for (const auto& object : _objects) expire(*object);
    _roots.clear();
    _routines.Abandon();
    FreeDead(_components);
    FreeDead(_objects);
}

}  // namespace Mirel::Platform
