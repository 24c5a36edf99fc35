/*
 * Lays out children in cells of equal size, line after line. Request and ArrangeChildren each
 * handle one axis at a time, and both build on LineLength and ContentSize, so the space asked for
 * matches the cells placed.
 */
#include "platform/toolkit/grid_layout.h"

#include <algorithm>

#include "platform/engine/fields.h"

namespace Mirel::Platform {

void GridLayout::DescribeFields(Fields& fields) {
    LayoutGroup::DescribeFields(fields);
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    fields("constraint", _constraint);
    fields("constraintCount", _constraintCount);
}

SizeRequest GridLayout::Request(Axis axis) {
    const float padding = GetPadding().Total(axis);
    const float size = ContentSize(axis) + padding;
    const bool canNarrow = _constraint == GridConstraint::Flexible && axis == AxisX;
    // A flexible grid can wrap into fewer columns, so its width may shrink to a single cell plus
    // padding.
    return {canNarrow ? _cellSize.x + padding : size, size};
}

void GridLayout::ArrangeChildren(Axis axis) {
    const int lineLength = LineLength();
    const float start = AlignedStart(axis, ContentSize(axis));
    int index = 0;
    ForEachMember([&](RectTransform& child) {
        const int cell = axis == LineAxis() ? index % lineLength : index / lineLength;
        Place(child, axis, start + static_cast<float>(cell) * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        ++index;
    });
}

// In a flexible grid n cells have only n - 1 gaps, so one spacing is added before dividing: a
// width of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. At least 1 is returned there,
// as callers divide by it.
int GridLayout::LineLength() const {
    if (_constraint != GridConstraint::Flexible) return ConstraintCount();
    constexpr float Tolerance = 0.001f;  // Columns that fit exactly must survive rounding.
    return std::max(ToInteger<int>(DivideOr(InnerSize(AxisX) + _spacing.x + Tolerance, _cellSize.x + _spacing.x)), 1);
}

float GridLayout::ContentSize(Axis axis) const {
    int count = 0;
    ForEachMember([&](const RectTransform&) { ++count; });
    // Without this, an empty flexible grid would divide by a line length of 0 below.
    if (count == 0) return 0;
    // A fixed line keeps its length while it is not full, so that its cells do not move as more arrive.
    const int lineLength = _constraint == GridConstraint::Flexible ? std::min(LineLength(), count) : LineLength();
    // Rounds up across the lines: 7 children in lines of 3 need 6 / 3 + 1 = 3 lines.
    const int cells = axis == LineAxis() ? lineLength : (count - 1) / lineLength + 1;
    return static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

}  // namespace Mirel::Platform
