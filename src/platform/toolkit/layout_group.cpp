/*
 * Holds the arithmetic that the layouts share: the room inside the padding, the start of aligned
 * content and the placing of a child on one axis.
 */
#include "platform/toolkit/layout_group.h"

#include "platform/engine/fields.h"
#include "platform/toolkit/layout_element.h"

namespace Mirel::Platform {

void FromJson(const JsonNode& node, Padding& into) {
    into = {};
    node.Read("left", into.left);
    node.Read("right", into.right);
    node.Read("top", into.top);
    node.Read("bottom", into.bottom);
}

void LayoutGroup::DescribeFields(Fields& fields) {
    fields("padding", _padding);
    fields("childAlignment", _childAlignment);
}

float LayoutGroup::InnerSize(Axis axis) const { return GetRectTransform()->Size()[axis] - _padding.Total(axis); }

float LayoutGroup::AlignedStart(Axis axis, float contentSize) const {
    // With a size of 200, 10 left, 30 right and content of 100, a share of 0.5 gives 10 + (160 -
    // 100) * 0.5 = 40.
    return _padding.Leading(axis) + (InnerSize(axis) - contentSize) * LeadingShare(_childAlignment, axis);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float size) {
    Vector2 position = child.AnchoredPosition();
    // `start` counts down from the top but y points up: 10 down, 20 high and a pivot of 0.5 give
    // -10 - 20 + 10 = -20.
    position[axis] = (axis == AxisX ? start : -start - size) + size * child.Pivot()[axis];
    child.SetAnchoredPosition(position);
    // Has to come before SetSize, which works out the size delta from the anchors.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSize(axis, size);
}

bool LayoutGroup::IsMember(const RectTransform& child) {
    bool member = child.Owner()->ActiveSelf();
    ForEachEnabled<LayoutElement>(child, [&](const LayoutElement& element) { member &= !element.IgnoreLayout(); });
    return member;
}

}  // namespace Mirel::Platform
