/*
 * A Runner in the engine's state holds the running tweens and moves those outside a sequence by
 * the frame's time. MoveTo shows the new moment and ends the tween when it reaches its duration,
 * loses its target or a callback throws. Killing only marks a tween, and Step erases it after its
 * walk, so callbacks may start and kill tweens meanwhile.
 */
#include "platform/media/tween.h"

#include <algorithm>
#include <vector>

#include "platform/base/numbers.h"
#include "platform/engine/engine.h"

namespace Mirel::Platform {

struct Tween::Runner {
    static Runner& Current() { return Engine::Current().State<Runner>(); }

    Runner() { Engine::Current().EveryFrame(FramePhase::Animation, {this, &Runner::Step}); }

    // A callback that holds its own tween would otherwise keep it forever.
    ~Runner() {
        for (const auto& tween : std::exchange(tweens, {})) tween->Kill();
    }

    // A tween that a callback starts waits for the next frame, so that a chain of them cannot hold up this one.
    void Step() {
        const float seconds = Engine::Current().DeltaTime();
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the tween and not to its slot, so it stays good when a callback starts
            // another and the vector grows.
            Tween& tween = *tweens[i];
            if (tween._sequence.expired()) tween.MoveTo(tween._elapsed + seconds);
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->_active; });
    }

    std::vector<std::shared_ptr<Tween>> tweens;
};

std::shared_ptr<Tween> Tween::Start(float duration, Callback<float> step) {
    const std::shared_ptr<Tween> tween(new Tween);
    // NaN fails the comparison as well, and becomes 0.
    tween->_duration = duration > 0 ? duration : 0;
    tween->_step = std::move(step);
    Run(tween);
    return tween;
}

void Tween::Run(std::shared_ptr<Tween> tween) { Runner::Current().tweens.push_back(std::move(tween)); }

void Tween::KillAll(const Ref<Object>& target) {
    const Ref<Object> wanted = target;  // The caller's may live in a callback that a kill frees.
    const auto& tweens = Runner::Current().tweens;
    for (size_t i = 0; i < tweens.size(); ++i) {
        if (wanted && tweens[i]->_target == wanted) tweens[i]->Kill();
    }
}

size_t Tween::ActiveCount() {
    return static_cast<size_t>(std::ranges::count_if(Runner::Current().tweens, &Tween::IsActive));
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    _ease = ease;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetTarget(Ref<Object> target) {
    _target = std::move(target);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnUpdate(Action callback) {
    // An ended tween takes no callback, since one that holds the tween would form a cycle that
    // Kill has already had its chance to break.
    if (_active) _onUpdate = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnComplete(Action callback) {
    if (_active) _onComplete = std::move(callback);
    return shared_from_this();
}

void Tween::Kill() {
    _active = false;
    _step = nullptr;
    _onUpdate = _onComplete = nullptr;
}

void Tween::Show(float time) {
    if (_step) _step(Eased(_ease, DivideOr(time, _duration, 1)));
}

void Tween::MoveTo(float time) {
    if (!_active) return;
    // A target that was set but is null ends the tween before anything more is shown.
    if (_target && !*_target) return Kill();

    _elapsed = std::min(time, Duration());
    const bool moved = Guarded([this] {
        Show(_elapsed);
        if (_onUpdate) _onUpdate();
    });
    // The duration is asked for again, because a callback may have appended to a sequence.
    if (moved && _elapsed < Duration()) return;

    // Copied before Kill clears it, and called afterwards, so the callback sees an ended tween. If
    // a step has killed the tween, this is already empty and no completion is reported.
    const Action completed = moved ? _onComplete : nullptr;
    Kill();
    if (completed) Guarded(completed);
}

}  // namespace Mirel::Platform
