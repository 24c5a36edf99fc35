#pragma once

#include "platform/toolkit/track.h"

namespace Mirel::Platform {

/// A handle that is dragged along a bar. A press beside the handle brings its middle there.
///
/// Field: "size".
class Scrollbar : public Track {
public:
    /// The share of the bar that the handle covers.
    float Size() const { return _size; }
    void SetSize(float size);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    void DescribeFields(Fields& fields) override;
    void ShowValue() override;

private:
    float HandleStart() const { return Value() * (1 - _size); }

    float _size = 0.2f;
    float _grip = 0;  // From the handle's start to where the pointer holds it.
};

}  // namespace Mirel::Platform
