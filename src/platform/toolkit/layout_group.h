#pragma once

#include <vector>

#include "platform/toolkit/alignment.h"
#include "platform/toolkit/widget.h"

namespace Mirel::Platform {

/// Written as {"left": 8, "top": 4}; a side that is left out is 0.
struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;

    /// The left or the top, and both sides of the axis together.
    float Leading(Axis axis) const { return static_cast<float>(axis == AxisX ? left : top); }
    float Total(Axis axis) const { return Leading(axis) + static_cast<float>(axis == AxisX ? right : bottom); }

    bool operator==(const Padding&) const = default;
};

void FromJson(const JsonNode& node, Padding& into);

/// The base of the layouts, which place their active children from the left and from the top.
///
/// Fields: "padding", "childAlignment".
class LayoutGroup : public Widget {
public:
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { SetLayoutField(_padding, padding); }
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment) { SetLayoutField(_childAlignment, alignment); }

protected:
    void DescribeFields(Fields& fields) override;
    bool DependsOnChildren() const override { return true; }

    /// Calls `visit` with each child that is laid out, in order.
    template <class Visit>
    void ForEachMember(const Visit& visit) const {
        const auto& children = GetTransform()->Children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (RectTransform* child = AsRect(children[i]); child && IsMember(*child)) visit(*child);
        }
    }

    /// The own size without the padding.
    float InnerSize(Axis axis) const;
    /// Where content of that size starts, from the left or the top edge.
    float AlignedStart(Axis axis, float contentSize) const;
    /// Anchors the child to the upper left corner, `start` away from it.
    static void Place(RectTransform& child, Axis axis, float start, float size);

private:
    static bool IsMember(const RectTransform& child);

    Padding _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
};

}  // namespace Mirel::Platform
