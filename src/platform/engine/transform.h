#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"

namespace Mirel::Platform {

/// An object's place: its parent and children, and its position, rotation and scale relative to that parent.
/// Values that are not called local are in world space.
class Transform : public Component {
public:
    const Ref<Transform>& Parent() const { return _parent; }

    /// Makes this the last child of `parent`, or a top-level object when that is empty. It keeps either its place in
    /// the world or its local values. Throws `ArgumentError` for a parent at or below itself.
    void SetParent(Ref<Transform> parent, bool worldPositionStays = true);

    /// Copy it before calling anything that may change it.
    const std::vector<Ref<Transform>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws `RangeError` when there is no such child.
    Ref<Transform> GetChild(int index) const;

    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    /// Whether this is `ancestor` or lies below it.
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    /// The object at a path of names like "Root/Title", active or not, or an empty handle. ".." is the parent; "."
    /// and the empty path are this one.
    Ref<Transform> Find(std::string_view path);

    /// The names from the top of the scene down to this object, joined by slashes.
    std::string Path() const;

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// The product of the scales from the top down, which is the true scale unless a rotation skews it.
    Vector3 WorldScale() const;

    Matrix LocalToParent() const;
    Matrix LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    /// An axis whose scale is 0 gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

protected:
    void DescribeFields(Fields& fields) override;

private:
    friend class Scene;
    friend class SceneObject;

    std::vector<Ref<Transform>>& Siblings() const;
    void Link(const Ref<Transform>& parent);
    void Unlink();

    Ref<Transform> _parent;
    std::vector<Ref<Transform>> _children;
    Vector3 _localPosition{0};
    Quaternion _localRotation = NoRotation;
    Vector3 _localScale{1};
};

}  // namespace Mirel::Platform
