/*
 * Turns the queued reports into a list of pointers that holds still for a frame. Advance drops the
 * pointers that came up in the last frame, makes the others stationary, then applies reports in
 * order.
 */
#include "platform/toolkit/pointer_input.h"

#include <algorithm>
#include <functional>

#include "platform/engine/engine.h"

namespace Mirel::Platform {

PointerInput::PointerInput() { Engine::Current().EveryFrame(FramePhase::Input, {this, &PointerInput::Advance}); }

PointerInput& PointerInput::Current() { return Engine::Current().State<PointerInput>(); }

void PointerInput::Advance() {
    _wheel = std::exchange(_nextWheel, {});
    std::erase_if(_pointers, [](const Touch& pointer) { return pointer.IsOver(); });
    for (Touch& pointer : _pointers) pointer.phase = TouchPhase::Stationary;

    // The first report that has to wait holds back all behind it, other pointers' too, which keeps
    // their order.
    auto report = _queue.begin();
    while (report != _queue.end() && Apply(*report)) ++report;
    _queue.erase(_queue.begin(), report);
}

// Answers false for a report that has to wait for the next frame.
bool PointerInput::Apply(const Touch& report) {
    const bool isMouse = report.fingerId == MousePointerId;
    const auto pointer = std::ranges::find(_pointers, report.fingerId, &Touch::fingerId);
    if (pointer == _pointers.end()) {
        // Moves and releases of a pointer that isn't down, such as an ignored finger, are dropped.
        if (report.phase != TouchPhase::Began) return true;
        if (isMouse) {
            // HasMouse and Touches look for the mouse only at the front.
            _pointers.insert(_pointers.begin(), report);
        } else if (_multiTouch || std::ranges::all_of(Touches(), &Touch::IsOver)) {
            const auto fingers = _pointers.begin() + (HasMouse() ? 1 : 0);
            _pointers.insert(std::find_if(fingers, _pointers.end(), std::mem_fn(&Touch::IsOver)), report);
        }
        return true;
    }
    // A press and a release queued together show as Began in this frame and Ended in the next.
    if (pointer->phase == TouchPhase::Began || pointer->IsOver()) return false;
    if (report.phase == TouchPhase::Began) return true;

    pointer->phase = report.phase;
    // A cancel carries no real position, so the last one stays.
    if (report.phase != TouchPhase::Canceled) pointer->position = report.position;
    if (report.IsOver() && !isMouse) std::rotate(pointer, pointer + 1, _pointers.end());
    return true;
}

}  // namespace Mirel::Platform
