#pragma once

#include <memory>
#include <optional>

#include "platform/base/delegate.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/media/ease.h"

namespace Mirel::Platform {

/// A change spread over scaled time. It runs from the moment it is made, whether or not anyone keeps it, and moves in
/// each frame's animation phase.
///
/// It ends by completing, by being killed, when its target is destroyed, or when a callback throws (which is logged).
/// Then it lets go of its callbacks. Any of them may start or kill any tween.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    /// Calls `step` each frame with the eased progress, the last time with exactly 1.
    static std::shared_ptr<Tween> Start(float duration, Callback<float> step);

    /// Calls `step(from, progress)` instead, where `from` is what `read` answers at the first step. So a tween that
    /// waits in a sequence starts where the one before it ended.
    template <class Read, class Step>
    static std::shared_ptr<Tween> Start(float duration, Read read, Step step) {
        return Start(duration, [read, step, from = std::optional<decltype(read())>()](float progress) mutable {
            if (!from) from = read();
            step(*from, progress);
        });
    }

    /// Kills every tween with that target.
    static void KillAll(const Ref<Object>& target);
    static size_t ActiveCount();

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    /// Each replaces the earlier setting, and answers this tween. The ease starts as `OutQuad`.
    std::shared_ptr<Tween> SetEase(Ease ease);
    std::shared_ptr<Tween> SetTarget(Ref<Object> target);
    std::shared_ptr<Tween> OnUpdate(Action callback);
    std::shared_ptr<Tween> OnComplete(Action callback);

    /// Stops it where it is, without completing it.
    virtual void Kill();

    bool IsActive() const { return _active; }
    virtual float Duration() const { return _duration; }

protected:
    Tween() = default;

    static void Run(std::shared_ptr<Tween> tween);
    /// Shows the state at `time` seconds from the start.
    virtual void Show(float time);

private:
    friend class Sequence;
    struct Runner;

    void MoveTo(float time);

    Callback<float> _step;
    Action _onUpdate;
    Action _onComplete;
    std::optional<Ref<Object>> _target;
    std::weak_ptr<Tween> _sequence;  // Which moves this one, in place of the clock.
    float _duration = 0;
    float _elapsed = 0;
    Ease _ease = Ease::OutQuad;
    bool _active = true;
};

}  // namespace Mirel::Platform
