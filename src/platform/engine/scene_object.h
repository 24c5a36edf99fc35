#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace Mirel::Platform {

/// The number of a named layer: "Default" is 0, and other names are numbered as a run first meets them.
int LayerIndex(std::string_view name);

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene. It has a transform, which places it in the hierarchy, and any other components.
class SceneObject final : public Object {
public:
    /// A new, active object at the top of the running scene, with a transform of type `T`.
    template <std::derived_from<Transform> T = Transform>
    static Ref<SceneObject> Create(std::string name) {
        return Create(std::move(name), &MakeComponent<T>);
    }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// The object's own switch, and whether it and all its ancestors are switched on.
    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    /// Lets the object and all below it outlive scene loads, for as long as it has no parent.
    void KeepAcrossScenes() { _kept = true; }
    bool IsKeptAcrossScenes() const { return _kept; }

    const Ref<Transform>& GetTransform() const { return _transform; }

    /// The transform, then the others as they were added. Copy it before calling anything that may change it.
    const std::vector<Ref<Component>>& Components() const { return _components; }

    /// Adds a component and runs its creation hooks.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        static_assert(!std::derived_from<T, Transform>, "An object gets its transform when it is created");
        return AddComponent(&MakeComponent<T>).template As<T>();
    }
    Ref<Component> AddComponent(ComponentFactory factory);

    /// The first component that is a `T`, or an empty handle.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (auto found = component.template As<T>()) return found;
        }
        return {};
    }

    /// The same, from this object up through its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (auto found = GetComponent<T>()) return found;
        const auto& parent = _transform->Parent();
        return parent ? parent->Owner()->template GetComponentInParent<T>() : nullptr;
    }

    /// Every `T` on this object and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (const auto& component : ComponentsBelow(search)) {
            if (auto found = component.template As<T>()) all.push_back(std::move(found));
        }
        return all;
    }

    /// Destroys the object with its components and everything below it.
    void DestroyNow() override;

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    static Ref<SceneObject> Create(std::string name, ComponentFactory transform);

    std::vector<Ref<Component>> ComponentsBelow(Search search) const;
    std::vector<Ref<SceneObject>> Subtree() const;
    void RefreshAwakeBelow();
    void Notify(void (Component::*hook)());

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    bool _kept = false;
    Ref<Transform> _transform;
    std::vector<Ref<Component>> _components;
};

}  // namespace Mirel::Platform
