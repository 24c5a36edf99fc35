/*
 * Runs a list of steps against the live app, a little on each frame. The constructor parses the
 * whole text, so that a bad line fails before anything is played. `Advance` then performs steps
 * until one is not done yet, and tries that one again on the next call. A tap spreads over several
 * calls, with its progress kept in `_finger`.
 */
#include "desktop/script.h"

#include <algorithm>
#include <cmath>

#include "platform/base/format.h"
#include "platform/engine/engine.h"
#include "platform/engine/object_search.h"
#include "platform/toolkit/event_system.h"
#include "platform/toolkit/pointer_input.h"
#include "platform/toolkit/selectable.h"

namespace Mirel::Desktop {

using namespace Platform;

namespace {

constexpr int FingerId = 0;

bool TakesTaps(const Ref<SceneObject>& object) {
    const auto control = object->GetComponent<Selectable>();
    // An object without such a control counts as ready, so a script can tap plain objects too.
    return !control || (control->Enabled() && control->Interactable());
}

}  // namespace

Script::Script(std::string_view name, std::string_view text, Callback<const std::string&> takeShot)
    : _takeShot(std::move(takeShot)) {
    int number = 0;
    for (const std::string_view untrimmed : Split(text, '\n')) {
        // Blank lines and comments are counted as well, so that labels such as "demo:3: tap Root"
        // match the line in an editor.
        ++number;
        const std::string_view line = Trim(untrimmed);
        if (line.empty() || line.starts_with('#')) continue;
        _steps.push_back(ParseStep(line, Format("{0}:{1}: {2}", name, number, line)));
    }
}

void Script::Advance() {
    const Engine& engine = Engine::Current();
    // Several steps can finish in one call. Moving on clears the start time, so that each step's
    // patience is counted from its own first try.
    for (; _next < _steps.size() && !engine.QuitRequested(); ++_next, _startedAt.reset()) {
        const Step& step = _steps[_next];
        if (!_startedAt) _startedAt = engine.RealTime();
        const float waited = engine.RealTime() - *_startedAt;
        if (Perform(step, waited)) continue;
        // A sleep may last longer than the patience. A tap that has begun is not given up either,
        // because its finger must first come up again.
        if (step.verb == Verb::Sleep || _finger != Finger::Up || waited < PatienceSeconds) return;
        throw StateError(Format("{0}: gave up after {1} s", step.label, PatienceSeconds));
    }
}

Script::Step Script::ParseStep(std::string_view line, std::string label) {
    static constexpr std::string_view Words[] = {"wait", "gone", "tap", "sleep", "shot", "quit"};
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    const auto* const known = std::ranges::find(Words, word);
    if (known == std::end(Words)) throw DataError(label + ": there is no such step");

    // The position in `Words` becomes the verb, so the words must stay in the order of the enum.
    Step step{static_cast<Verb>(known - Words), std::string(Trim(line.substr(word.size()))), 0, std::move(label)};
    // Only `quit` stands alone: both "wait" without a path and "quit now" are refused.
    if (step.argument.empty() != (step.verb == Verb::Quit)) {
        throw DataError(step.label + (step.argument.empty() ? ": something must follow" : ": nothing may follow"));
    }
    if (step.verb == Verb::Sleep) {
        // Text that is no number becomes -1 and fails the check below together with negative,
        // infinite and undefined values.
        step.seconds = ParseNumber<float>(step.argument).value_or(-1);
        if (!std::isfinite(step.seconds) || step.seconds < 0) throw DataError(step.label + ": expected seconds");
    }
    return step;
}

// Answers whether the step is done.
bool Script::Perform(const Step& step, float waited) {
    // The first four verbs can answer false and be tried again. A shot and a quit are done at
    // once, so they run exactly once.
    switch (step.verb) {
        case Verb::Wait:
            return !FindByPathEnd(step.argument).empty();
        case Verb::Gone:
            return FindByPathEnd(step.argument).empty();
        case Verb::Tap:
            return Tap(step.argument);
        case Verb::Sleep:
            return waited >= step.seconds;
        case Verb::Shot:
            _takeShot(step.argument);
            break;
        case Verb::Quit:
            Engine::Current().RequestQuit();
            break;
    }
    return true;
}

bool Script::Tap(const std::string& path) {
    // A tap takes at least three calls: one presses, the next releases, and this one reports it
    // done. The false in between ends `Advance`, which gives the app a frame to notice each
    // change.
    if (_finger == Finger::Released) {
        _finger = Finger::Up;
        return true;
    }
    const auto point = EventSystem::FindPointOn(path);
    if (_finger == Finger::Pressed) {
        // The finger follows a control that is still moving into place.
        PointerInput::Current().Release(FingerId, point.value_or(_pressedAt));
        _finger = Finger::Released;
    } else if (point && std::ranges::any_of(FindByPathEnd(path), TakesTaps)) {
        // The point is remembered for the release, in case the path can no longer be hit by then.
        PointerInput::Current().Press(FingerId, _pressedAt = *point);
        _finger = Finger::Pressed;
    }
    return false;
}

}  // namespace Mirel::Desktop
