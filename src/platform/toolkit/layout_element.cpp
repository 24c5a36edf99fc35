/*
 * Keeps one size request for each axis, which code or fields can set, along with the switch that
 * takes the object out of the layout.
 */
#include "platform/toolkit/layout_element.h"

#include "platform/engine/fields.h"

namespace Mirel::Platform {

void LayoutElement::SetRequest(Axis axis, SizeRequest request) {
    _requests[axis] = request;
    // There is no comparison first, so setting an equal request counts as a change too.
    SetLayoutDirty();
}

void LayoutElement::DescribeFields(Fields& fields) {
    fields("minWidth", _requests[AxisX].min);
    fields("preferredWidth", _requests[AxisX].preferred);
    fields("flexibleWidth", _requests[AxisX].flexible);
    fields("minHeight", _requests[AxisY].min);
    fields("preferredHeight", _requests[AxisY].preferred);
    fields("flexibleHeight", _requests[AxisY].flexible);
    fields("ignoreLayout", _ignoreLayout);
}

}  // namespace Mirel::Platform
