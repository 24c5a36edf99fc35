#pragma once

#include "platform/base/delegate.h"
#include "platform/toolkit/pointer_handler.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// The base of a component that reacts to the pointer on its own object. Override the handlers that you need.
class InputBase : public Component {
public:
    virtual bool OnPointerClick(PointerEventData& /*eventData*/) { return false; }
    virtual void OnPointerDown(PointerEventData& /*eventData*/) {}
    virtual void OnPointerUp(PointerEventData& /*eventData*/) {}
    virtual void OnBeginDrag(PointerEventData& /*eventData*/) {}
    virtual void OnEndDrag(PointerEventData& /*eventData*/) {}
    /// `native` is true when the drag comes from the pointer and not from code.
    virtual void OnDrag(PointerEventData& /*eventData*/, bool /*native*/) {}

    /// Adds an action to the object's `EventTrigger`, and that to the object if need be.
    static void AddEventTrigger(const Ref<SceneObject>& go, PointerEventType triggerType,
                                Callback<PointerEventData&> action);

protected:
    /// Connects the handlers. An override calls this.
    void OnCreate() override;

private:
    void OnTriggerClick(PointerEventData& eventData) { OnPointerClick(eventData); }
    void OnTriggerDrag(PointerEventData& eventData) { OnDrag(eventData, true); }
};

}  // namespace Mirel::Framework
