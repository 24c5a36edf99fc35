#pragma once

#include "platform/toolkit/layout_group.h"

namespace Mirel::Platform {

/// Children in a row or a column. They keep their own size on an axis unless the layout controls it; then they get
/// what they ask for, shrinking towards their minimum when room is short. Expanded children share the spare room.
///
/// Fields: "spacing", "controlChildWidth", "controlChildHeight", "expandChildWidth", "expandChildHeight" (all off).
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutField(_spacing, spacing); }
    void SetControlsChildSize(Axis axis, bool controls) { SetLayoutField(_controls[axis], controls); }
    void SetExpandsChildren(Axis axis, bool expands) { SetLayoutField(_expands[axis], expands); }

protected:
    explicit LinearLayout(Axis along) : _along(along) {}

    void DescribeFields(Fields& fields) override;
    SizeRequest Request(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

private:
    SizeRequest ChildRequest(const RectTransform& child, Axis axis) const;
    SizeRequest ContentRequest(Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross();

    Axis _along;
    float _spacing = 0;
    bool _controls[2] = {};
    bool _expands[2] = {};
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(AxisX) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(AxisY) {}
};

}  // namespace Mirel::Platform
