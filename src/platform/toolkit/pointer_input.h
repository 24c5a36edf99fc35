#pragma once

#include <span>
#include <vector>

#include "platform/engine/geometry.h"

namespace Mirel::Platform {

/// The pointer id of the left mouse button. Fingers have ids from 0.
inline constexpr int MousePointerId = -1;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A pointer that is down, or that came up in this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position{0};
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The fingers, the mouse and its wheel. The host reports what happens, in screen pixels; the app reads it as of the
/// start of the frame. A pointer goes down or comes up once in a frame at most, and the rest waits for the next.
class PointerInput {
public:
    struct WheelTurn {
        Vector2 position{0};
        Vector2 delta{0};
    };

    PointerInput();

    static PointerInput& Current();

    void Press(int id, Vector2 position) { _queue.push_back({id, position, TouchPhase::Began}); }
    void Move(int id, Vector2 position) { _queue.push_back({id, position, TouchPhase::Moved}); }
    void Release(int id, Vector2 position) { _queue.push_back({id, position, TouchPhase::Ended}); }
    /// The system took the pointer away: it comes up without a click.
    void Cancel(int id) { _queue.push_back({id, {}, TouchPhase::Canceled}); }
    /// Positive is up and to the right.
    void TurnWheel(Vector2 position, Vector2 delta) { _nextWheel = {position, _nextWheel.delta + delta}; }

    /// Every pointer, the mouse first; then the fingers as they went down, those that came up in this frame last.
    std::span<const Touch> Pointers() const { return _pointers; }
    /// The fingers among them.
    std::span<const Touch> Touches() const { return Pointers().subspan(HasMouse() ? 1 : 0); }
    /// Whether the left mouse button came up in this frame.
    bool MouseButtonUp() const { return HasMouse() && _pointers.front().phase == TouchPhase::Ended; }
    WheelTurn Wheel() const { return _wheel; }

    /// While it is off, a finger that goes down beside another is ignored.
    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

private:
    bool HasMouse() const { return !_pointers.empty() && _pointers.front().fingerId == MousePointerId; }
    void Advance();
    bool Apply(const Touch& report);

    std::vector<Touch> _queue;
    std::vector<Touch> _pointers;
    WheelTurn _nextWheel;
    WheelTurn _wheel;
    bool _multiTouch = true;
};

}  // namespace Mirel::Platform
