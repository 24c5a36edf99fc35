#pragma once

#include "platform/base/signal.h"
#include "platform/toolkit/selectable.h"

namespace Mirel::Platform {

class Button : public Selectable {
public:
    /// Raised by a click while the button is active, enabled and interactable.
    Signal<> onClick;

    void OnPointerClick(PointerEventData&) override {
        if (TakesInput()) onClick();
    }
};

}  // namespace Mirel::Platform
