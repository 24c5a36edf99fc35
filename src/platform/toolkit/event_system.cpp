/*
 * Turns touches and the wheel into pointer events for the objects of the scene. One router in the
 * engine's state runs in each frame's input phase and follows every known pointer from Press
 * through Move to Release, keeping in its event data which objects take the press, the click and
 * the drag. EventSystem components only register with the router, which works while at least one
 * is there. FindPointOn uses the same hit test to find a place where a press would arrive.
 */
#include "platform/toolkit/event_system.h"

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/object_search.h"
#include "platform/toolkit/canvas.h"
#include "platform/toolkit/graphic_walk.h"
#include "platform/toolkit/pointer_input.h"
#include "platform/toolkit/selectable.h"

namespace Mirel::Platform {

namespace {

using enum PointerEventType;

// Turns the pointers' phases into events. It outlives the event systems, so that it can let go of their pointers.
class PointerRouter {
public:
    // The input is made first, so in each frame it has advanced before this runs.
    PointerRouter() : _input(PointerInput::Current()) {
        Engine::Current().EveryFrame(FramePhase::Input, {this, &PointerRouter::Route});
    }

    std::vector<Ref<EventSystem>> systems;
    std::map<int, PointerEventData> pointers;
    Ref<SceneObject> selected;

private:
    // Any handler may switch the input off.
    bool IsOn() const { return !systems.empty(); }

    void Route() {
        for (const Touch& touch : _input.Pointers()) {
            if (IsOn()) Follow(touch);
        }
        if (IsOn()) return TurnWheel();
        for (auto& [id, event] : pointers) Release(event, false);
        pointers.clear();
    }

    void Follow(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            return Press(pointers[touch.fingerId] = {touch.fingerId, touch.position, touch.position});
        }
        const auto known = pointers.find(touch.fingerId);
        if (known == pointers.end()) return;  // It went down while the input was off.
        // Handlers run while this reference is in use, which is why nobody else may remove entries
        // from the map.
        PointerEventData& event = known->second;
        event.delta = touch.position - std::exchange(event.position, touch.position);
        // Tested even when the pointer rests, because the scene can move beneath it, and Release
        // decides about the click by this object.
        event.pointerEnter = HitTest(event.position);
        if (event.delta != Vector2(0)) Move(event);
        // A touch that ends has had its last movement sent by now, so a final Drag comes before
        // PointerUp.
        if (!touch.IsOver()) return;
        Release(event, touch.phase == TouchPhase::Ended);
        pointers.erase(known);
    }

    void Press(PointerEventData& event) {
        const Ref<SceneObject> hit = event.pointerEnter = HitTest(event.position);
        const Ref<Selectable> control = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
        // Set before any event goes out, so handlers already see the new selection. A control that
        // is not interactable clears it.
        selected = control && control->Interactable() ? control->Owner() : nullptr;

        event.eligibleForClick = true;
        event.pointerClick = FindPointerHandler(hit, PointerClick);
        event.pointerPress = FindPointerHandler(hit, PointerDown);
        // When nothing takes the press, the object that takes the click stands in, and so receives
        // PointerDown and PointerUp as well.
        if (!event.pointerPress) event.pointerPress = event.pointerClick;
        event.pointerDrag = FindPointerHandler(hit, Drag);
        SendPointerEvent(event.pointerPress, PointerDown, event);
        // Sent before any movement, so a handler can still clear useDragThreshold for the first
        // Move.
        SendPointerEvent(event.pointerDrag, InitializePotentialDrag, event);
    }

    static void Move(PointerEventData& event) {
        if (!event.pointerDrag) return;
        if (!event.dragging) {
            const float moved = glm::distance(event.position, event.pressPosition);
            // The distance counts from the press and not from the last frame: three steps of 4
            // pixels in one direction start the drag at 12.
            if (event.useDragThreshold && moved < EventSystem::DragThreshold) return;
            event.dragging = true;
            SendPointerEvent(event.pointerDrag, BeginDrag, event);
            if (event.pointerPress != event.pointerDrag) {  // As when a list is dragged by one of its buttons.
                event.eligibleForClick = false;
                // Emptying pointerPress while sending leaves Release no object to which it could
                // send a second PointerUp.
                SendPointerEvent(std::exchange(event.pointerPress, nullptr), PointerUp, event);
            }
        }
        // The frame that starts a drag sends BeginDrag and then also the first Drag.
        SendPointerEvent(event.pointerDrag, Drag, event);
    }

    static void Release(PointerEventData& event, bool mayClick) {
        SendPointerEvent(event.pointerPress, PointerUp, event);
        // Handlers are compared, not the objects hit, so a press on a button's label and a release
        // on its icon still count as one click.
        const bool stillOnIt = FindPointerHandler(event.pointerEnter, PointerClick) == event.pointerClick;
        // A drag alone does not rule out the click: if one object takes both press and drag,
        // eligibleForClick stays set.
        if (mayClick && stillOnIt && event.eligibleForClick) SendPointerEvent(event.pointerClick, PointerClick, event);
        if (event.dragging) SendPointerEvent(event.pointerDrag, EndDrag, event);
    }

    void TurnWheel() const {
        const auto [position, delta] = _input.Wheel();
        if (delta == Vector2(0)) return;
        // The wheel gets event data of its own for this one event, which never enters the map of
        // pressed pointers.
        PointerEventData event{
            .pointerId = MousePointerId, .position = position, .scrollDelta = delta, .pointerEnter = HitTest(position)};
        SendPointerEvent(FindPointerHandler(event.pointerEnter, Scroll), Scroll, event);
    }

    PointerInput& _input;
};

PointerRouter& Router() { return Engine::Current().State<PointerRouter>(); }

std::optional<Vector2> PointOn(const SceneObject& object) {
    const RectTransform* rect = AsRect(object.GetTransform());
    if (!rect) return std::nullopt;
    const Rect local = rect->GetRect();
    // Tries up to 25 points from the middle outwards, then near the edges, so a partly covered
    // object can still be found. Across a width of 200 they lie at 100, 50, 150, 8 and 192.
    constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vector2 point = LocalToScreenPoint(*rect, local.Min() + local.Size() * Vector2(x, y));
            const Ref<SceneObject> hit = HitTest(point);
            if (hit && hit->GetTransform()->IsChildOf(object.GetTransform())) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Ref<EventSystem> EventSystem::Current() { return Router().systems.empty() ? nullptr : Router().systems.front(); }

std::map<int, PointerEventData>& EventSystem::Pointers() { return Router().pointers; }

Ref<SceneObject> EventSystem::SelectedObject() const { return Router().selected; }

std::optional<Vector2> EventSystem::FindPointOn(std::string_view pathEnd) {
    if (!Current()) return std::nullopt;
    // Several paths can end alike; the first object with a reachable point wins.
    for (const auto& object : FindByPathEnd(pathEnd)) {
        if (const auto point = PointOn(*object)) return point;
    }
    return std::nullopt;
}

void EventSystem::OnEnable() { Router().systems.emplace_back(this); }

// This only unregisters. Pointers still down are let go by Route, later in the same pass or in the
// next one.
void EventSystem::OnDisable() { std::erase(Router().systems, Ref(this)); }

}  // namespace Mirel::Platform
