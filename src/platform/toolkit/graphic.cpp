/*
 * Names the fields of a graphic; the tint is not among them.
 */
#include "platform/toolkit/graphic.h"

#include "platform/engine/fields.h"

namespace Mirel::Platform {

void Graphic::DescribeFields(Fields& fields) {
    fields("color", _color);
    fields("raycastTarget", _raycastTarget);
}

}  // namespace Mirel::Platform
