/*
 * Once a frame, in the input filter phase, checks whether a click has just completed on an
 * interactable control and, if so, takes click eligibility from the pointers the event system
 * still tracks. The check relies on what was remembered in the frame before, so Filter reads that
 * memory first and only then rebuilds it from the current pointers.
 */
#include "app/event_system_listen.h"

#include "platform/engine/engine.h"
#include "platform/toolkit/event_system.h"
#include "platform/toolkit/pointer_input.h"
#include "platform/toolkit/selectable.h"

namespace Mirel::App {

namespace {

constexpr int NoPointer = -10000;

int GetTouchId(TouchPhase touchPhase) {
    const PointerInput& input = PointerInput::Current();
    if (input.Touches().empty()) return input.MouseButtonUp() ? MousePointerId : NoPointer;
    const Touch& last = input.Touches().back();
    return last.phase == touchPhase ? last.fingerId : NoPointer;
}

bool CancelsOtherClicks(const Ref<SceneObject>& clicked) {
    if (!clicked || clicked->Tag() == "Ignore") return false;
    const auto control = clicked->GetComponent<Selectable>();
    return control && control->Interactable();
}

}  // namespace

void EventSystemListen::OnCreate() {
    Engine::Current().EveryFrame(FramePhase::InputFilter, {this, &EventSystemListen::Filter});
}

void EventSystemListen::Filter() {
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    if (!eventSystem || !IsActiveAndEnabled()) return;
    const bool block = CancelsOtherClicks(GetClickGo(GetTouchId(TouchPhase::Ended)));

    // Records are blanked before they go back to the pool, so that spare ones hold no scene
    // objects.
    for (auto& [id, data] : _clickPointerDatas) {
        *data = {};
        _eventDataPool.Recycle(std::move(data));
    }
    _clickPointerDatas.clear();

    for (auto& [id, pointer] : eventSystem->Pointers()) {
        if (block) pointer.eligibleForClick = false;
        // A pointer cancelled just above is not remembered either, so its later release finds no
        // click here and blocks nothing.
        if (!pointer.eligibleForClick) continue;
        auto data = _eventDataPool.Get();
        *data = {pointer.pointerEnter, pointer.pointerPress};
        _clickPointerDatas.emplace_back(id, std::move(data));
    }
}

Ref<SceneObject> EventSystemListen::GetClickGo(int id) const {
    for (const auto& [pointerId, data] : _clickPointerDatas) {
        if (pointerId != id || !data->pointerPress || !data->pointerEnter) continue;
        // The release counts as a click only if the pointer was last over the pressed object's own
        // hierarchy.
        if (data->pointerEnter->GetTransform()->IsChildOf(data->pointerPress->GetTransform()))
            return data->pointerPress;
    }
    return {};
}

}  // namespace Mirel::App
