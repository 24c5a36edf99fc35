#pragma once

#include "platform/engine/scene_object.h"

namespace Mirel::Platform {

enum class PointerEventType {
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll
};

/// One pointer, from going down to coming up; or one turn of the wheel. Positions are in screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0};
    Vector2 pressPosition{0};
    Vector2 delta{0};  ///< Since the last frame.
    Vector2 scrollDelta{0};

    Ref<SceneObject> pointerEnter;  ///< The graphic under the pointer.
    Ref<SceneObject> pointerPress;  ///< What took the press.
    Ref<SceneObject> pointerClick;  ///< What takes a click, if the pointer comes up on it.
    Ref<SceneObject> pointerDrag;   ///< What takes a drag.

    bool eligibleForClick = false;  ///< Clear it, and coming up is no click.
    bool useDragThreshold = true;   ///< Clear it, and the least movement starts the drag.
    bool dragging = false;
};

/// For a component that takes pointer events. An event goes to the nearest object at or above the graphic that was
/// hit with an enabled component that handles its type. What took the press gets the release, and what handles
/// `Drag` gets all four drag events.
class PointerHandler {
public:
    virtual bool Handles(PointerEventType type) const = 0;

    /// Calls the method for that type.
    virtual void OnPointerEvent(PointerEventType type, PointerEventData& event);

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}

protected:
    ~PointerHandler() = default;
};

/// The nearest object at or above `start` that handles the type, or an empty handle.
Ref<SceneObject> FindPointerHandler(const Ref<SceneObject>& start, PointerEventType type);

/// Gives the event to each handler of its type on the object, if that still exists. What they throw is logged.
void SendPointerEvent(const Ref<SceneObject>& target, PointerEventType type, PointerEventData& event);

}  // namespace Mirel::Platform
