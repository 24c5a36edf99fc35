/*
 * Works out size and place from the anchors, the pivot and the size delta whenever they are asked
 * for, going up through the parents as far as needed. What can change the size ends in
 * NoticeResize, which compares it with the last known size, tells Layout and goes on to the
 * children. Setting the position or the pivot skips this, as neither changes the size.
 */
#include "platform/toolkit/rect_transform.h"

#include "platform/engine/fields.h"
#include "platform/toolkit/layout.h"

namespace Mirel::Platform {

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Set without a check, so that the one in Change sees both anchors in place.
    _anchorMin = min;
    Change(_anchorMax, max);
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    _anchoredPosition = position;
    // The base keeps only z; LocalPosition works out x and y from the anchors.
    Transform::SetLocalPosition({0, 0, position.z});
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Offsets of 10 and -10 with a pivot of 0.5 give position 0 and size delta -20: a margin of 10
    // on both sides.
    _anchoredPosition = min + (max - min) * _pivot;
    Change(_sizeDelta, max - min);
}

Vector2 RectTransform::Size() const {
    // Anchors on one point make the parent's share zero, so there is no need to climb.
    if (_anchorMin == _anchorMax) return _sizeDelta;
    return ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

void RectTransform::SetSize(Axis axis, float size) {
    // In a parent 200 wide with anchors at 0 and 1, a size of 150 becomes a delta of -50.
    _sizeDelta[axis] = size - ParentRect().Size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    NoticeResize();
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    // The pivot is the origin: 100 wide with a pivot of 0.25 reaches from -25 to 75.
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Vector2 min = rect.Min(), max = rect.Max();
    const Matrix toWorld = LocalToWorld();
    const auto corner = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0, 1)); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::BoundsIn(const Transform& space) const {
    // Staying out of world space where possible keeps the rounding of a far, tiny canvas out of the result.
    const auto inSpace = [&](Vector2 local) -> Vector2 {
        Vector4 point(local, 0, 1);
        const Transform* at = this;
        for (; at && at != &space; at = at->Parent().Get()) point = at->LocalToParent() * point;
        // If the climb met `space`, the point is already in it. Otherwise it went past the root
        // into world space and has to be brought back.
        return at ? Vector3(point) : space.InverseTransformPoint(point);
    };
    const Rect rect = GetRect();
    Vector2 min = inSpace(rect.Min()), max = min;
    // Under a rotation any corner can be the outermost, so two opposite ones wouldn't do.
    for (const Vector2 corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 point = inSpace(rect.Min() + rect.Size() * corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

Vector3 RectTransform::LocalPosition() const { return AnchoredPosition3D() + Vector3(AnchorPoint(), 0); }

void RectTransform::SetLocalPosition(Vector3 position) { SetAnchoredPosition3D(position - Vector3(AnchorPoint(), 0)); }

void RectTransform::DescribeFields(Fields& fields) {
    Transform::DescribeFields(fields);
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("anchoredPosition", _anchoredPosition);
    fields("sizeDelta", _sizeDelta);
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = AsRect(Parent());
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // In a parent reaching from -100 to 100, anchors at 0 and 1 with a pivot of 0.25 give -100 +
    // 200 * 0.25 = -50.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    field = value;
    NoticeResize();
}

void RectTransform::NoticeResize() {
    const Vector2 size = Size();
    // The new size is stored before anyone is told, so a nested call finds no change and ends. An
    // unchanged size also spares the children.
    if (std::exchange(_knownSize, size) == size) return;
    Layout::Resized(*this);
    // Widgets told of the resize may have destroyed this transform or changed its children.
    for (size_t i = 0; IsAlive() && i < Children().size(); ++i) {
        if (RectTransform* child = AsRect(Children()[i])) child->NoticeResize();
    }
}

}  // namespace Mirel::Platform
