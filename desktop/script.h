#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/engine/geometry.h"

namespace Mirel::Desktop {

/// Plays the app from a text with one step on each line. PATH is the end of an active object's path. A line that
/// begins with `#` is a comment.
///
///     wait PATH        until there is such an object
///     gone PATH        until there is none
///     tap PATH         waits until it can be hit and is interactable, then presses and releases a finger on it
///     sleep SECONDS
///     shot FILE.png
///     quit
class Script {
public:
    static constexpr float PatienceSeconds = 20;

    /// `name` is how errors name the script. Throws `DataError` for a line that is no step.
    Script(std::string_view name, std::string_view text, Platform::Callback<const std::string&> takeShot);

    /// Call it after each frame. Throws a `StateError` that names the step when that has waited too long.
    void Advance();

private:
    enum class Verb { Wait, Gone, Tap, Sleep, Shot, Quit };
    enum class Finger { Up, Pressed, Released };

    struct Step {
        Verb verb;
        std::string argument;
        float seconds = 0;
        std::string label;
    };

    static Step ParseStep(std::string_view line, std::string label);
    bool Perform(const Step& step, float waited);
    bool Tap(const std::string& path);

    std::vector<Step> _steps;
    Platform::Callback<const std::string&> _takeShot;
    size_t _next = 0;
    std::optional<float> _startedAt;
    Finger _finger = Finger::Up;
    Platform::Vector2 _pressedAt{0};
};

}  // namespace Mirel::Desktop
