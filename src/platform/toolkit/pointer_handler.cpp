/*
 * Finds the object that takes a pointer event and hands the event to its handlers. The two steps
 * are separate: FindPointerHandler climbs from the object it is given, while SendPointerEvent
 * stays on its target, so the object found for one event can be sent later ones as well.
 */
#include "platform/toolkit/pointer_handler.h"

#include "platform/engine/engine.h"
#include "platform/toolkit/widget.h"

namespace Mirel::Platform {

void PointerHandler::OnPointerEvent(PointerEventType type, PointerEventData& event) {
    switch (type) {
        case PointerEventType::PointerDown:
            return OnPointerDown(event);
        case PointerEventType::PointerUp:
            return OnPointerUp(event);
        case PointerEventType::PointerClick:
            return OnPointerClick(event);
        case PointerEventType::InitializePotentialDrag:
            return OnInitializePotentialDrag(event);
        case PointerEventType::BeginDrag:
            return OnBeginDrag(event);
        case PointerEventType::Drag:
            return OnDrag(event);
        case PointerEventType::EndDrag:
            return OnEndDrag(event);
        case PointerEventType::Scroll:
            return OnScroll(event);
    }
}

Ref<SceneObject> FindPointerHandler(const Ref<SceneObject>& start, PointerEventType type) {
    for (const Transform* at = start ? start->GetTransform().Get() : nullptr; at; at = at->Parent().Get()) {
        bool handles = false;
        // A disabled handler, or one for other types, doesn't stop the climb.
        ForEachEnabled<PointerHandler>(*at, [&](const PointerHandler& handler) { handles |= handler.Handles(type); });
        if (handles) return at->Owner();
    }
    return {};
}

void SendPointerEvent(const Ref<SceneObject>& target, PointerEventType type, PointerEventData& event) {
    if (!target) return;
    ForEachEnabled<PointerHandler>(*target->GetTransform(), [&](PointerHandler& handler) {
        // Asked of each handler, as the one that made the object a target may sit beside others
        // that don't take this type. Each has its own guard, so one that throws doesn't keep the
        // event from the rest.
        if (handler.Handles(type)) Guarded([&] { handler.OnPointerEvent(type, event); });
    });
}

}  // namespace Mirel::Platform
