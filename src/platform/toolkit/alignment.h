#pragma once

#include "platform/toolkit/rect_transform.h"

namespace Mirel::Platform {

/// Where content goes in a box that is larger than it.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
BOOST_DESCRIBE_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                    LowerCenter, LowerRight)

/// The share of the spare room that lies to the left of the content, or above it: 0, 0.5 or 1.
constexpr float LeadingShare(Alignment alignment, Axis axis) {
    const int index = static_cast<int>(alignment);
    const int step = axis == AxisX ? index % 3 : index / 3;
    return static_cast<float>(step) / 2;
}

}  // namespace Mirel::Platform
