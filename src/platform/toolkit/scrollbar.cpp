#include "platform/toolkit/scrollbar.h"

#include <algorithm>

#include "platform/engine/fields.h"

namespace Mirel::Platform {

void Scrollbar::SetSize(float size) {
    _size = size > 0 ? std::min(size, 1.0f) : 0;
    ShowValue();
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
    Track::OnPointerDown(event);
    const auto fraction = FractionAt(HandleRect(), event);
    if (!fraction) return;
    _grip = *fraction - HandleStart();
    if (_grip >= 0 && _grip <= _size) return;
    _grip = _size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(PointerEventData& event) {
    if (const auto fraction = FractionAt(HandleRect(), event))
        SetValue(DivideOr(*fraction - _grip, 1 - _size, Value()));
}

void Scrollbar::DescribeFields(Fields& fields) {
    Track::DescribeFields(fields);
    fields("size", _size);
}

void Scrollbar::ShowValue() { Span(HandleRect(), HandleStart(), HandleStart() + _size); }

}  // namespace Mirel::Platform
