#include "platform/toolkit/slider.h"

#include "platform/engine/fields.h"

namespace Mirel::Platform {

void Slider::OnPointerDown(PointerEventData& event) {
    Track::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (const auto fraction = FractionAt(HandleRect() ? HandleRect() : _fillRect, event)) SetValue(*fraction);
}

void Slider::DescribeFields(Fields& fields) {
    Track::DescribeFields(fields);
    fields("fillRect", _fillRect);
}

void Slider::ShowValue() {
    Span(_fillRect, 0, Value());
    Span(HandleRect(), Value(), Value());
}

}  // namespace Mirel::Platform
