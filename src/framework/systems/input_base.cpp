/*
 * Routes an object's pointer events to virtual handlers. Creation registers six delegates with the
 * object's event trigger, and each event then runs its handler. Click and drag go through private
 * adapters, since `OnPointerClick` returns a bool and `OnDrag` takes a second argument.
 */
#include "framework/systems/input_base.h"

#include "platform/toolkit/event_trigger.h"
#include "sdk/scene/utils_extension.h"

namespace Mirel::Framework {

void InputBase::OnCreate() {
    using enum PointerEventType;
    AddEventTrigger(Owner(), PointerClick, {this, &InputBase::OnTriggerClick});
    AddEventTrigger(Owner(), PointerDown, {this, &InputBase::OnPointerDown});
    AddEventTrigger(Owner(), PointerUp, {this, &InputBase::OnPointerUp});
    AddEventTrigger(Owner(), BeginDrag, {this, &InputBase::OnBeginDrag});
    AddEventTrigger(Owner(), EndDrag, {this, &InputBase::OnEndDrag});
    AddEventTrigger(Owner(), Drag, {this, &InputBase::OnTriggerDrag});
}

void InputBase::AddEventTrigger(const Ref<SceneObject>& go, PointerEventType triggerType,
                                Callback<PointerEventData&> action) {
    UtilsExtension::GetOrAddComponent<EventTrigger>(go)->Add(triggerType, std::move(action));
}

}  // namespace Mirel::Framework
