/*
 * Maintains the links between parents and children and converts between local and world space.
 * World values are worked out on each call by recursion through the ancestors, so moving a parent
 * leaves nothing to refresh below it. A linked transform stands either in its parent's child list
 * or among the scene's roots, and its place there is its sibling index. Reparenting changes links
 * and values first and runs hooks last, so hooks see the finished state.
 */
#include "platform/engine/transform.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "platform/base/format.h"
#include "platform/engine/fields.h"
#include "platform/engine/scene.h"

namespace Mirel::Platform {

namespace {

// Works axis by axis: (6, 4, 5) by (2, 4, 0) gives (3, 1, 0).
Vector3 Unscale(Vector3 vector, Vector3 scale) {
    return {DivideOr(vector.x, scale.x), DivideOr(vector.y, scale.y), DivideOr(vector.z, scale.z)};
}

}  // namespace

void Transform::SetParent(Ref<Transform> parent, bool worldPositionStays) {
    // A handle, because hooks may destroy the object before its later uses below.
    const Ref<SceneObject> owner = &*Owner();
    // Any handle that tests false becomes a null one, so the comparison and Link both take it as
    // the top level.
    if (!parent) parent = nullptr;
    if (parent == _parent) return;
    // A parent at or below this one would close a loop and make every upward recursion endless. A
    // parent from another scene is refused too.
    if (parent && (parent->IsChildOf(this) || &parent->GetScene() != &GetScene())) {
        throw ArgumentError(Format("{0} cannot be put below {1}", Path(), parent->Path()));
    }

    const Ref<Transform> former = _parent;
    // World values depend on the former parent, so they are read before Unlink.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const bool wasActive = owner->ActiveInHierarchy();
    Unlink();
    Link(parent);
    if (worldPositionStays) {
        // Runs after Link, so the setters convert against the new parent: world x 12 under a plain
        // parent at x 10 becomes local x 2.
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }

    if (owner && owner->ActiveInHierarchy() != wasActive) owner->RefreshAwakeBelow();
    if (owner) owner->Notify(&Component::OnParentChanged);
    if (former) former->Owner()->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Owner()->Notify(&Component::OnChildrenChanged);
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw RangeError(Format("{0} has no child {1}", Path(), index));
    return _children[index];
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    const auto self = std::ranges::find(siblings, this, &Ref<Transform>::Get);
    if (self == siblings.end()) throw NullError("The object has been destroyed");
    return static_cast<int>(self - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int from = SiblingIndex();
    // The target counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    siblings.erase(siblings.begin() + from);
    siblings.emplace(siblings.begin() + to, this);
    if (_parent) _parent->Owner()->Notify(&Component::OnChildrenChanged);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    return this == ancestor.Get() || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) {
    Ref<Transform> at = this;
    for (const std::string_view name : Split(path, '/')) {
        if (!at) break;
        if (name == "..") {
            // Going above a top-level object gives an empty handle, which ends the search even if
            // names follow.
            at = at->_parent;
        } else if (!name.empty() && name != ".") {
            // Among children of the same name, the first in sibling order is taken.
            const auto& children = at->_children;
            const auto child =
                std::ranges::find_if(children, [&](const auto& c) { return c->Owner()->Name() == name; });
            at = child == children.end() ? nullptr : *child;
        }
    }
    return at;
}

std::string Transform::Path() const { return (_parent ? _parent->Path() + "/" : "") + Owner()->Name(); }

Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(LocalPosition()) : LocalPosition(); }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(Quaternion rotation) {
    // The conjugate of a unit quaternion is its inverse. With the parent turned by 90 degrees and
    // 120 wanted about the same axis, 30 is stored.
    _localRotation = _parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation;
}

Vector3 Transform::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

Matrix Transform::LocalToParent() const {
    Matrix matrix = glm::mat4_cast(_localRotation);
    // Scaling the columns applies the scale before the rotation, in the same order as
    // TransformPoint.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= _localScale[axis];
    matrix[3] = Vector4(LocalPosition(), 1);
    return matrix;
}

Matrix Transform::LocalToWorld() const { return _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent(); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset: x 1 with scale 2, no rotation and position 5 gives 7.
    const Vector3 inParent = LocalPosition() + _localRotation * (_localScale * local);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Ancestors are undone first, from the top down, then this transform's own steps in reverse: 7
    // less 5 is 2, divided by 2 is 1.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Unscale(glm::conjugate(_localRotation) * (inParent - LocalPosition()), _localScale);
}

void Transform::DescribeFields(Fields& fields) {
    fields("localPosition", _localPosition);
    fields("localRotation", _localRotation);
    fields("localScale", _localScale);
}

std::vector<Ref<Transform>>& Transform::Siblings() const { return _parent ? _parent->_children : GetScene()._roots; }

void Transform::Link(const Ref<Transform>& parent) {
    // Siblings depends on the parent, so it must be set before adding to the list here, and
    // cleared only after removal in Unlink.
    _parent = parent;
    Siblings().emplace_back(this);
}

void Transform::Unlink() {
    std::erase(Siblings(), Ref(this));
    _parent = nullptr;
}

}  // namespace Mirel::Platform
