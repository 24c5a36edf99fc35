/*
 * Keeps a value between 0 and 1 and converts between it and positions along one axis. Changes pass
 * through `SetValueWithoutNotify`, which clamps and has the derived control show the result;
 * `Span` and `FractionAt` apply the direction, so that control can work with plain fractions.
 */
#include "platform/toolkit/track.h"

#include <algorithm>

#include "platform/engine/fields.h"
#include "platform/toolkit/canvas.h"

namespace Mirel::Platform {

void Track::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: at 1, setting 1.5 raises nothing.
    if (_value != before) onValueChanged(_value);
}

void Track::SetValueWithoutNotify(float value) {
    // NaN fails the comparison and becomes 0.
    _value = value > 0 ? std::min(value, 1.0f) : 0;
    ShowValue();
}

bool Track::Handles(PointerEventType type) const { return type != PointerEventType::Scroll; }

void Track::DescribeFields(Fields& fields) {
    Selectable::DescribeFields(fields);
    fields("value", _value);
    fields("direction", _direction);
    fields("handleRect", _handleRect);
}

void Track::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    // Reading the fields writes `_value` directly, so it is clamped and shown here.
    SetValueWithoutNotify(_value);
}

void Track::OnCreate() {
    if (!TargetGraphic() && _handleRect) SetTargetGraphic(_handleRect->Owner()->GetComponent<Graphic>());
    SetValueWithoutNotify(_value);
}

void Track::Span(const Ref<RectTransform>& part, float from, float to) const {
    if (!part) return;
    Vector2 min(0), max(1);
    // From 0 to 0.3, right to left, gives anchors 0.7 to 1. The other axis keeps its full 0 to 1.
    min[Along()] = Reversed() ? 1 - to : from;
    max[Along()] = Reversed() ? 1 - from : to;
    part->SetAnchors(min, max);
}

std::optional<float> Track::FractionAt(const Ref<RectTransform>& part, const PointerEventData& event) const {
    const RectTransform* way = AsRect(part ? part->Parent() : GetTransform());
    const auto point = way && TakesInput() ? ScreenToLocalPoint(*way, event.position) : std::nullopt;
    if (!point) return std::nullopt;
    const Rect rect = way->GetRect();
    // Not clamped: 150 units into a way of 100 gives 1.5, or -0.5 when reversed.
    const float fraction = DivideOr((*point - rect.Min())[Along()], rect.Size()[Along()]);
    return Reversed() ? 1 - fraction : fraction;
}

Axis Track::Along() const {
    return _direction == TrackDirection::LeftToRight || _direction == TrackDirection::RightToLeft ? AxisX : AxisY;
}

bool Track::Reversed() const {
    return _direction == TrackDirection::RightToLeft || _direction == TrackDirection::TopToBottom;
}

}  // namespace Mirel::Platform
