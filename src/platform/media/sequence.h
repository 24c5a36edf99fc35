#pragma once

#include <vector>

#include "platform/media/tween.h"

namespace Mirel::Platform {

/// Tweens and pauses, one after the other. Each keeps its own ease and callbacks, and completes even when a long
/// frame passes over all of it. Killing the sequence kills them.
class Sequence final : public Tween {
public:
    /// An empty one, which completes in the next frame unless it is given something to do.
    static std::shared_ptr<Sequence> Start();

    /// Makes the tween wait its turn. Ignores one that is null, has ended, is in a sequence or contains this one.
    void Append(const std::shared_ptr<Tween>& tween);
    void AppendInterval(float seconds);

    void Kill() override;
    float Duration() const override;

private:
    Sequence() = default;

    void Show(float time) override;

    std::vector<std::shared_ptr<Tween>> _members;
};

}  // namespace Mirel::Platform
