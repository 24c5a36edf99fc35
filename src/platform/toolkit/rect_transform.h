#pragma once

#include <array>

#include <boost/describe/enum.hpp>

#include "platform/engine/transform.h"

namespace Mirel::Platform {

/// Also the index of a vector's x or y.
enum Axis : int { AxisX, AxisY };
BOOST_DESCRIBE_ENUM(Axis, AxisX, AxisY)

inline constexpr Axis BothAxes[] = {AxisX, AxisY};
constexpr Axis Across(Axis axis) { return axis == AxisX ? AxisY : AxisX; }

/// A transform with a rectangle, which follows its parent's.
///
/// The two anchors are fractions of the parent's rectangle. The size is that of the box between them plus the size
/// delta. The pivot, a fraction of the own rectangle, is the local origin; the anchored position is how far it lies
/// from the same fraction of the anchors' box.
///
/// Fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta". Of "localPosition" only z counts.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta) { Change(_sizeDelta, delta); }

    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
    Vector3 AnchoredPosition3D() const { return {_anchoredPosition, Transform::LocalPosition().z}; }
    void SetAnchoredPosition3D(Vector3 position);

    /// From the lower left anchor to that corner, and the same at the upper right. Setting one keeps the other.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const;
    /// Keeps the anchors and the pivot's place.
    void SetSize(Axis axis, float size);

    /// The rectangle in its own space.
    Rect GetRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box around the rectangle, in the space of another transform.
    Rect BoundsIn(const Transform& space) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

protected:
    void DescribeFields(Fields& fields) override;
    void OnFieldsChanged() override { NoticeResize(); }
    void OnCreate() override { _knownSize = Size(); }
    void OnParentChanged() override { NoticeResize(); }

private:
    friend class Layout;

    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    void Change(Vector2& field, Vector2 value);
    void NoticeResize();

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{100};
    Vector2 _knownSize{100};
    bool _awaitsLayout = false;
};

/// The transform as a rectangle; null when it is empty or a plain one.
inline RectTransform* AsRect(const Ref<Transform>& transform) { return dynamic_cast<RectTransform*>(transform.Get()); }

}  // namespace Mirel::Platform
