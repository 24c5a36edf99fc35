#pragma once

#include <string_view>

#include "platform/engine/scene_object.h"
#include "sdk/core/prelude.h"

namespace Mirel::Platform {
class ObjectTemplate;
}

namespace MirelSDK {

/// Lets the object that it is on survive scene loads.
class GameObjectDontDestroyOnLoad final : public Component {
protected:
    void OnCreate() override { Owner()->KeepAcrossScenes(); }
};

/// Finding, moving and destroying scene objects. Given an object that does not exist, an operation does nothing and
/// answers an empty handle, unless it says otherwise.
class TransformUtils {
public:
    /// The object at a path like "Root/Title" below the given one, or its `T`.
    static Ref<Transform> Find(const Ref<Transform>& root, std::string_view path);
    static Ref<Transform> Find(const Ref<SceneObject>& go, std::string_view path);
    template <class T, class Root>
    static Ref<T> Find(const Root& root, std::string_view path) {
        const Ref<Transform> found = Find(root, path);
        return found ? found->Owner()->GetComponent<T>() : nullptr;
    }

    /// Tries `path` from the root and then from each descendant, nearer levels first.
    static Ref<Transform> FindChild(const Ref<Transform>& root, std::string_view path);
    /// The first with that tag, in the same order. Throws `NullError` without a root.
    static Ref<Transform> GetChildByTag(const Ref<Transform>& root, std::string_view tagName);
    /// The root and all below it, level by level.
    static std::vector<Ref<Transform>> BreadthFirst(const Ref<Transform>& root);

    /// `reset` leaves the child at its parent's origin, unturned and unscaled. A missing scene object is logged.
    static void SetParent(Ref<Transform> child, const Ref<Transform>& parent, bool reset = true,
                          bool worldPositionStays = false);
    static void SetParent(const Ref<SceneObject>& child, const Ref<Transform>& parent, bool reset = true,
                          bool worldPositionStays = false);

    static Ref<SceneObject> Instantiate(const Ref<SceneObject>& go, const Ref<Transform>& parent = {});
    static Ref<SceneObject> Instantiate(const std::shared_ptr<ObjectTemplate>& go, const Ref<Transform>& parent = {});

    static void ChangeLayer(const Ref<SceneObject>& go, std::string_view layer, bool changeChildren);

    /// Destroys a scene object or a component near the end of the frame. A transform stands for its object.
    static void Destroy(const Ref<Object>& obj);
    static void DestroyImmediate(const Ref<SceneObject>& go);
    /// Destroys what `FindChild` finds.
    static void DestroyChild(const Ref<Transform>& root, std::string_view path);
    /// Both leave the root without children at once.
    static void DestroyAllChild(const Ref<Transform>& root);
    static void DestroyAllChildImmediate(const Ref<Transform>& root);

    /// Adds one more `GameObjectDontDestroyOnLoad`.
    static void DontDestroyOnLoad(const Ref<SceneObject>& go);
    static void DontDestroyOnLoad(const Ref<Transform>& transform);

    static void SetActive(const Ref<SceneObject>& go, bool show);
    static void SetActive(const Ref<Transform>& transform, bool show);
};

}  // namespace MirelSDK
