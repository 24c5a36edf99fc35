#pragma once

#include "platform/toolkit/track.h"

namespace Mirel::Platform {

/// A value that follows the pointer; a progress bar when it is not interactable.
///
/// Field: "fillRect", which is stretched from the start to the value.
class Slider : public Track {
public:
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    void DescribeFields(Fields& fields) override;
    void ShowValue() override;

private:
    Ref<RectTransform> _fillRect;
};

}  // namespace Mirel::Platform
