/*
 * Finds, moves and destroys scene objects through `Ref` handles that may be empty. `BreadthFirst`
 * is the base of the deep searches and of `ChangeLayer`: it lists the tree once, and the callers
 * walk that list. Overloads for a `SceneObject` and for a `Transform` lead into one another, and
 * both ways of destroying all children share one helper.
 */
#include "sdk/scene/transform_utils.h"

#include "platform/content/object_template.h"
#include "platform/engine/engine.h"
#include "sdk/core/utils_log.h"

namespace MirelSDK {

namespace {

void DetachAndDestroyChildren(const Ref<Transform>& root, void (Object::*destroy)()) {
    if (!root) return;
    // A copy, because detaching a child takes it out of the root's own list while this loop runs.
    const std::vector children = root->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Detaching comes first: with `Object::Destroy` the objects live on until near the end of
        // the frame, and the root would still show them as children. The handle is tested again
        // afterwards, as it may have become empty by then.
        if (*child) (*child)->SetParent(nullptr);
        if (*child) (*(*child)->Owner().*destroy)();
    }
}

}  // namespace

Ref<Transform> TransformUtils::Find(const Ref<Transform>& root, std::string_view path) {
    return root ? root->Find(path) : nullptr;
}

Ref<Transform> TransformUtils::Find(const Ref<SceneObject>& go, std::string_view path) {
    return go ? go->GetTransform()->Find(path) : nullptr;
}

Ref<Transform> TransformUtils::FindChild(const Ref<Transform>& root, std::string_view path) {
    // The root itself is tried first. An empty root gives an empty list, so the loop does not run.
    for (const auto& from : BreadthFirst(root)) {
        if (auto found = from->Find(path)) return found;
    }
    return {};
}

Ref<Transform> TransformUtils::GetChildByTag(const Ref<Transform>& root, std::string_view tagName) {
    if (!root) throw NullError("GetChildByTag needs a root");
    // The list starts with the root, so the root is the answer when it has the tag itself.
    for (const auto& transform : BreadthFirst(root)) {
        if (transform->Owner()->Tag() == tagName) return transform;
    }
    return {};
}

std::vector<Ref<Transform>> TransformUtils::BreadthFirst(const Ref<Transform>& root) {
    if (!root) return {};
    std::vector queue{root};
    // An index, not an iterator, since `insert` can move the vector's storage. With A above B and
    // C, and D below B, the queue grows from A to A, B, C and then to A, B, C, D.
    for (size_t next = 0; next < queue.size(); ++next) {
        const auto& children = queue[next]->Children();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return queue;
}

void TransformUtils::SetParent(Ref<Transform> child, const Ref<Transform>& parent, bool reset,
                               bool worldPositionStays) {
    if (!child || !parent) return;
    child->SetParent(parent, worldPositionStays);
    // The three local values below overwrite whatever `worldPositionStays` preserved, so that flag
    // matters only with `reset` off.
    if (!reset || !child) return;
    child->SetLocalScale(Vector3(1));
    child->SetLocalPosition(Vector3(0));
    child->SetLocalRotation(NoRotation);
}

void TransformUtils::SetParent(const Ref<SceneObject>& child, const Ref<Transform>& parent, bool reset,
                               bool worldPositionStays) {
    if (!child) return UtilsLog::E("SetParent child is null:");
    SetParent(child->GetTransform(), parent, reset, worldPositionStays);
}

Ref<SceneObject> TransformUtils::Instantiate(const Ref<SceneObject>& go, const Ref<Transform>& parent) {
    return go ? Engine::Current().GetScene().Instantiate(*go, parent) : nullptr;
}

Ref<SceneObject> TransformUtils::Instantiate(const std::shared_ptr<ObjectTemplate>& go, const Ref<Transform>& parent) {
    return go ? go->Instantiate(parent) : nullptr;
}

void TransformUtils::ChangeLayer(const Ref<SceneObject>& go, std::string_view layer, bool changeChildren) {
    if (!go) return;
    const int index = LayerIndex(layer);
    if (!changeChildren) return go->SetLayer(index);
    for (const auto& transform : BreadthFirst(go->GetTransform())) transform->Owner()->SetLayer(index);
}

void TransformUtils::Destroy(const Ref<Object>& obj) {
    // A transform is swapped for its owner, so the whole object goes; any other component goes
    // alone.
    if (const auto transform = obj.As<Transform>()) {
        transform->Owner()->Destroy();
    } else if (obj) {
        obj->Destroy();
    }
}

void TransformUtils::DestroyImmediate(const Ref<SceneObject>& go) {
    if (go) go->DestroyNow();
}

void TransformUtils::DestroyChild(const Ref<Transform>& root, std::string_view path) { Destroy(FindChild(root, path)); }

void TransformUtils::DestroyAllChild(const Ref<Transform>& root) { DetachAndDestroyChildren(root, &Object::Destroy); }

void TransformUtils::DestroyAllChildImmediate(const Ref<Transform>& root) {
    DetachAndDestroyChildren(root, &Object::DestroyNow);
}

void TransformUtils::DontDestroyOnLoad(const Ref<SceneObject>& go) {
    if (go) go->AddComponent<GameObjectDontDestroyOnLoad>();
}

void TransformUtils::DontDestroyOnLoad(const Ref<Transform>& transform) {
    if (transform) DontDestroyOnLoad(transform->Owner());
}

void TransformUtils::SetActive(const Ref<SceneObject>& go, bool show) {
    if (go) go->SetActive(show);
}

void TransformUtils::SetActive(const Ref<Transform>& transform, bool show) {
    if (transform) SetActive(transform->Owner(), show);
}

}  // namespace MirelSDK
