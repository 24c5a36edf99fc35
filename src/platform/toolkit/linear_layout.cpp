/*
 * Adds up what the children of a row or column ask for, and later divides the real room among
 * them. Measuring and arranging both go through ChildRequest, so they agree about each child.
 * Along the layout, requests and spacing add up; across it the largest request counts and each
 * child is placed by itself.
 */
#include "platform/toolkit/linear_layout.h"

#include <algorithm>

#include "platform/engine/fields.h"
#include "platform/toolkit/layout.h"

namespace Mirel::Platform {

void LinearLayout::DescribeFields(Fields& fields) {
    LayoutGroup::DescribeFields(fields);
    fields("spacing", _spacing);
    fields("controlChildWidth", _controls[AxisX]);
    fields("controlChildHeight", _controls[AxisY]);
    fields("expandChildWidth", _expands[AxisX]);
    fields("expandChildHeight", _expands[AxisY]);
}

SizeRequest LinearLayout::Request(Axis axis) {
    const SizeRequest content = ContentRequest(axis);
    const float padding = GetPadding().Total(axis);
    // The flexible part is a share of spare room and not a length, so no padding is added.
    return {content.min + padding, content.preferred + padding, content.flexible};
}

void LinearLayout::ArrangeChildren(Axis axis) { axis == _along ? ArrangeAlong() : ArrangeAcross(); }

SizeRequest LinearLayout::ChildRequest(const RectTransform& child, Axis axis) const {
    // Place puts both anchors on one point, and from then on the size delta is the size.
    const float own = child.SizeDelta()[axis];
    SizeRequest request = _controls[axis] ? Layout::RequestOf(child, axis) : SizeRequest{own, own, 0};
    if (_expands[axis]) request.flexible = std::max(request.flexible, 1.0f);
    return request;
}

SizeRequest LinearLayout::ContentRequest(Axis axis) const {
    SizeRequest total{0, 0, 0};
    // Zero until the first member has been counted, so three children have two gaps.
    float gap = 0;
    ForEachMember([&](const RectTransform& child) {
        const auto [min, preferred, flexible] = ChildRequest(child, axis);
        if (axis == _along) {
            total = {total.min + gap + min, total.preferred + gap + preferred, total.flexible + flexible};
        } else {
            total = {std::max(total.min, min), std::max(total.preferred, preferred),
                     std::max(total.flexible, flexible)};
        }
        gap = _spacing;
    });
    return total;
}

void LinearLayout::ArrangeAlong() {
    const SizeRequest total = ContentRequest(_along);
    const float room = InnerSize(_along);
    // How far children grow from minimum to preferred. Two that ask for 50 to 100 in a room of 150
    // get (150 - 100) / (200 - 100) = 0.5, so 75 each.
    const float towardsPreferred = std::clamp(DivideOr(room - total.min, total.preferred - total.min), 0.0f, 1.0f);
    const float spare = std::max(room - total.preferred, 0.0f);
    // With 300 of room, 200 preferred and shares of 1 and 3, a share is 100 / 4 = 25, and the
    // children get 25 and 75 extra.
    const float sparePerShare = DivideOr(spare, total.flexible);

    // Flexible children use up the spare room, which leaves nothing to align. Content too big for
    // the room starts at the leading padding and runs over the far end.
    float at = AlignedStart(_along, total.flexible > 0 ? room : room - spare);
    ForEachMember([&](RectTransform& child) {
        const SizeRequest request = ChildRequest(child, _along);
        const float slot =
            std::lerp(request.min, request.preferred, towardsPreferred) + request.flexible * sparePerShare;
        // A child that isn't controlled keeps its size and is aligned within its slot, which may
        // be larger.
        const float size = _controls[_along] ? slot : request.preferred;
        Place(child, _along, at + (slot - size) * LeadingShare(ChildAlignment(), _along), size);
        at += slot + _spacing;
    });
}

void LinearLayout::ArrangeAcross() {
    const Axis axis = Across(_along);
    const float room = InnerSize(axis);
    ForEachMember([&](RectTransform& child) {
        const SizeRequest request = ChildRequest(child, axis);
        const bool fills = _controls[axis] && request.flexible > 0;
        // The minimum wins over the room. For a child that isn't controlled it equals the own
        // size, so that is never cut down.
        const float size = std::max(request.min, fills ? room : std::min(room, request.preferred));
        Place(child, axis, AlignedStart(axis, size), size);
    });
}

}  // namespace Mirel::Platform
