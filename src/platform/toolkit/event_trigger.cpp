/*
 * Stores callbacks by event type and runs the ones that match an incoming event.
 */
#include "platform/toolkit/event_trigger.h"

#include <algorithm>

namespace Mirel::Platform {

void EventTrigger::Add(PointerEventType type, Callback<PointerEventData&> callback) {
    if (callback) _entries.push_back({type, std::move(callback)});
}

bool EventTrigger::Handles(PointerEventType type) const { return std::ranges::count(_entries, type, &Entry::type) > 0; }

void EventTrigger::OnPointerEvent(PointerEventType type, PointerEventData& event) {
    // The count is taken once, so a callback added during the loop waits for the next event.
    // IsAlive ends the loop when a callback has destroyed the trigger.
    for (size_t i = 0, count = _entries.size(); i < count && IsAlive(); ++i) {
        if (_entries[i].type == type) _entries[i].callback(event);
    }
}

}  // namespace Mirel::Platform
