#pragma once

#include "platform/media/clip_player.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Drives a legacy clip player. Without one, every call on it throws `NullError`.
class AnimationController {
public:
    AnimationController() = default;
    explicit AnimationController(Ref<ClipPlayer> player) : animation(std::move(player)) {}

    const Ref<ClipPlayer>& Animation() const { return animation; }
    void SetAnimation(Ref<ClipPlayer> player) { animation = std::move(player); }

    void Play(std::string_view animationName, PlayMode mode = PlayMode::StopSameLayer) const {
        animation->Play(animationName, mode);
    }
    void CrossFade(std::string_view animationName, float fadeLength, PlayMode mode = PlayMode::StopSameLayer) const {
        animation->CrossFade(animationName, fadeLength, mode);
    }
    /// The queued state; null when there is no such clip.
    std::shared_ptr<AnimationState> PlayQueued(std::string_view animationName,
                                               QueueMode queue = QueueMode::CompleteOthers,
                                               PlayMode mode = PlayMode::StopSameLayer) const {
        return animation->PlayQueued(animationName, queue, mode);
    }

    bool IsPlaying(std::string_view animationName) const { return animation->IsPlaying(animationName); }
    void Stop() const { animation->Stop(); }

    /// Sets the speed of every clip.
    void SetSpeed(float speed) const {
        for (const auto& state : animation->States()) state->speed = speed;
    }

private:
    Ref<ClipPlayer> animation;
};

}  // namespace Mirel::Framework
