#pragma once

#include <optional>

#include "platform/base/signal.h"
#include "platform/toolkit/selectable.h"

namespace Mirel::Platform {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// What sliders and scrollbars share: a value from 0 to 1 that a pointer drags, and parts that show it by their
/// anchors inside their parents.
///
/// Fields: "value", "direction", "handleRect" (whose graphic is the target graphic when that is left out).
class Track : public Selectable {
public:
    Signal<float> onValueChanged;

    float Value() const { return _value; }
    /// Clamps the value, and raises `onValueChanged` when that makes another.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    bool Handles(PointerEventType type) const override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }

protected:
    void DescribeFields(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnCreate() override;

    virtual void ShowValue() = 0;

    const Ref<RectTransform>& HandleRect() const { return _handleRect; }
    /// Anchors a part between two fractions of the way.
    void Span(const Ref<RectTransform>& part, float from, float to) const;
    /// How far along the parent of `part`, or else the control itself, the pointer is; none while it takes no input.
    std::optional<float> FractionAt(const Ref<RectTransform>& part, const PointerEventData& event) const;

private:
    Axis Along() const;
    bool Reversed() const;

    float _value = 0;
    TrackDirection _direction = TrackDirection::LeftToRight;
    Ref<RectTransform> _handleRect;
};

}  // namespace Mirel::Platform
