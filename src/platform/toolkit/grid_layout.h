#pragma once

#include <algorithm>

#include "platform/toolkit/layout_group.h"

namespace Mirel::Platform {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Children in cells of one size. A fixed number of rows is filled column by column, anything else row by row; a
/// flexible grid has as many columns as fit.
///
/// Fields: "cellSize", "spacing", "constraint", "constraintCount".
class GridLayout : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { SetLayoutField(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutField(_spacing, spacing); }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { SetLayoutField(_constraint, constraint); }
    /// At least 1.
    int ConstraintCount() const { return std::max(_constraintCount, 1); }
    void SetConstraintCount(int count) { SetLayoutField(_constraintCount, count); }

protected:
    void DescribeFields(Fields& fields) override;
    SizeRequest Request(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

private:
    Axis LineAxis() const { return _constraint == GridConstraint::FixedRowCount ? AxisY : AxisX; }
    int LineLength() const;
    float ContentSize(Axis axis) const;

    Vector2 _cellSize{100};
    Vector2 _spacing{0};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Mirel::Platform
