#pragma once

#include "platform/toolkit/rect_transform.h"
#include "sdk/core/prelude.h"

// Lists are worked out in one dimension that runs the way the indices do: to the right, or down.

namespace Mirel::Framework {

/// The end of a list with the low indices, and the one with the high ones.
enum class Side { Start, End };

constexpr Side Opposite(Side side) { return side == Side::Start ? Side::End : Side::Start; }

/// The sign of a step out of the list on that side.
constexpr float Outward(Side side) { return side == Side::Start ? -1 : 1; }

/// How far a vector goes along a list on that axis, and the vector that goes so far.
inline float Along(Axis axis, Vector2 vector) { return axis == AxisX ? vector.x : -vector.y; }
inline Vector2 VectorAlong(Axis axis, float distance) {
    return axis == AxisX ? Vector2(distance, 0) : Vector2(0, -distance);
}

/// A stretch along a list.
struct Span {
    float start = 0, end = 0;

    static Span Of(Rect box, Axis axis) {
        return axis == AxisX ? Span{box.x, box.Max().x} : Span{-box.Max().y, -box.y};
    }

    float Length() const { return end - start; }
    float& operator[](Side side) { return side == Side::Start ? start : end; }
    float operator[](Side side) const { return side == Side::Start ? start : end; }

    /// How far this reaches out of `other` on that side; negative when it stays inside.
    float Beyond(Span other, Side side) const { return Outward(side) * ((*this)[side] - other[side]); }
};

}  // namespace Mirel::Framework
