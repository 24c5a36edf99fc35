#pragma once

#include <vector>

#include "platform/base/delegate.h"
#include "platform/toolkit/pointer_handler.h"

namespace Mirel::Platform {

/// Hands pointer events to callbacks. Types that it has no callback for pass on to the objects above.
class EventTrigger : public Component, public PointerHandler {
public:
    /// Callbacks run in the order in which they were added. An empty one is ignored.
    void Add(PointerEventType type, Callback<PointerEventData&> callback);

    bool Handles(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& event) override;

private:
    struct Entry {
        PointerEventType type;
        Callback<PointerEventData&> callback;
    };

    std::vector<Entry> _entries;
};

}  // namespace Mirel::Platform
