#pragma once

#include <string_view>

#include "platform/engine/geometry.h"
#include "platform/engine/scene_object.h"
#include "tests/support/test_app.h"

// A player's hands. All of it goes through the real pointer input and runs frames. A path is the end of an active
// object's path, like "Notice/Root/OK". Distances are screen pixels, and y points up.

namespace Mirel::Testing {

/// The last active object whose path ends like that, or an empty handle.
Platform::Ref<Platform::SceneObject> FindActive(std::string_view path);

/// Whether a press could reach such an object now.
bool CanHit(std::string_view path);

/// One pointer. Each call runs one frame, unless it says otherwise.
class Finger {
public:
    /// `Platform::MousePointerId` makes it the mouse.
    explicit Finger(TestApp& app, int id = 0) : _app(app), _id(id) {}

    /// First runs frames until the object can be hit. Throws `StateError` when that has not happened in five seconds.
    Finger& Press(std::string_view path);
    Finger& PressAt(Platform::Vector2 screenPoint);
    Finger& MoveBy(Platform::Vector2 distance);
    void Release();

private:
    TestApp& _app;
    int _id;
    Platform::Vector2 _position{0};
};

void Tap(TestApp& app, std::string_view path);
/// Whatever is there.
void TapAt(TestApp& app, Platform::Vector2 screenPoint);

/// Presses, moves far enough to start a drag, moves on by `distance` over that many frames, and lets go: a fling.
void Drag(TestApp& app, std::string_view path, Platform::Vector2 distance, int frames = 10);

/// Turns the wheel over the object; positive is up.
void Scroll(TestApp& app, std::string_view path, Platform::Vector2 delta);

}  // namespace Mirel::Testing
