/*
 * Plays a player's input by feeding PointerInput and running a frame after each event, so the app
 * handles one before the next comes. Paths are first resolved to a screen point that can be hit;
 * Tap, Drag and Scroll build on that.
 */
#include "tests/support/test_pointer.h"

#include <glm/geometric.hpp>

#include "platform/engine/object_search.h"
#include "platform/toolkit/event_system.h"
#include "platform/toolkit/layout.h"
#include "platform/toolkit/pointer_input.h"

namespace Mirel::Testing {

using namespace Platform;

namespace {

PointerInput& InputOf(TestApp& app) { return app.GetEngine().State<PointerInput>(); }

Vector2 AwaitPointOn(TestApp& app, std::string_view path) {
    app.GetEngine();
    // Brings positions up to date, so the first search does not use those from before a change.
    Layout::UpdateNow();
    std::optional<Vector2> point;
    // The search comes before any step, so an object that can already be hit costs no frame.
    if (app.RunUntil([&] { return (point = EventSystem::FindPointOn(path)).has_value(); }, 5)) return *point;
    // Tells an object that is active but out of reach from one that is absent.
    throw StateError(std::string(path) + (FindActive(path) ? " cannot be hit" : " is not there"));
}

}  // namespace

Ref<SceneObject> FindActive(std::string_view path) {
    const auto found = FindByPathEnd(path);
    return found.empty() ? nullptr : found.back();
}

bool CanHit(std::string_view path) { return EventSystem::FindPointOn(path).has_value(); }

Finger& Finger::Press(std::string_view path) { return PressAt(AwaitPointOn(_app, path)); }

Finger& Finger::PressAt(Vector2 screenPoint) {
    // The position is kept because MoveBy adds to it and Release lifts the finger there.
    InputOf(_app).Press(_id, _position = screenPoint);
    _app.Step();
    return *this;
}

Finger& Finger::MoveBy(Vector2 distance) {
    InputOf(_app).Move(_id, _position += distance);
    _app.Step();
    return *this;
}

void Finger::Release() {
    InputOf(_app).Release(_id, _position);
    _app.Step();
}

void Tap(TestApp& app, std::string_view path) { Finger(app).Press(path).Release(); }

void TapAt(TestApp& app, Vector2 screenPoint) { Finger(app).PressAt(screenPoint).Release(); }

void Drag(TestApp& app, std::string_view path, Vector2 distance, int frames) {
    Finger finger(app);
    // This stretch comes on top of `distance`, one pixel past the threshold. `distance` must not
    // be zero, as it has no direction to normalize.
    finger.Press(path).MoveBy(glm::normalize(distance) * (EventSystem::DragThreshold + 1));
    // With (0, 300) and 10 frames, each frame moves 30 pixels up.
    for (int frame = 0; frame < frames; ++frame) finger.MoveBy(distance / static_cast<float>(frames));
    finger.Release();
}

void Scroll(TestApp& app, std::string_view path, Vector2 delta) {
    const Vector2 point = AwaitPointOn(app, path);
    InputOf(app).TurnWheel(point, delta);
    app.Step();
}

}  // namespace Mirel::Testing
