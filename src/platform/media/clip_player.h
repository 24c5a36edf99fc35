#pragma once

#include "platform/media/animated.h"
#include "platform/media/pose.h"

namespace Mirel::Platform {

/// Which other clips stop when one starts.
enum class PlayMode { StopSameLayer, StopAll };
/// Whether a queued clip waits for the others to end.
enum class QueueMode { CompleteOthers, PlayNow };

/// One clip of a `ClipPlayer`, and how it plays.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationClip> clip) : _clip(std::move(clip)) {}

    const std::string& Name() const { return _clip->Name(); }

    float speed = 1;
    float time = 0;  ///< Seconds into the clip.
    int layer = 0;   ///< Higher layers lie over lower ones.

private:
    friend class ClipPlayer;

    std::shared_ptr<AnimationClip> _clip;
    float _weight = 0;
    float _weightPerSecond = 0;
    bool _ended = false;
};

/// The legacy way to animate: plays the clips of its field "clips" by name, with no graph between them. With
/// "playAutomatically" the first one starts whenever the player is enabled. Being disabled stops it.
class ClipPlayer final : public Animated {
public:
    using State = std::shared_ptr<AnimationState>;

    /// Throws `NullError` without a clip.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    /// One for each clip.
    const std::vector<State>& States() const { return _states; }

    /// A clip that is already playing goes on. Both answer false when there is no such clip.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer) { return CrossFade(name, 0, mode); }
    bool CrossFade(std::string_view name, float fadeLength, PlayMode mode = PlayMode::StopSameLayer);

    /// Plays a copy of the clip's state, and answers that copy; null when there is no such clip.
    State PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                     PlayMode mode = PlayMode::StopSameLayer);

    bool IsPlaying(std::string_view name) const;
    /// Stops all clips and empties the queue.
    void Stop();

protected:
    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds) override;

private:
    struct Request {
        State state;
        PlayMode mode;

        bool Displaces(const State& other) const {
            return other != state && (mode == PlayMode::StopAll || other->layer == state->layer);
        }
    };

    State Find(std::string_view name) const;
    void Begin(const Request& request, float fadeLength);
    void BeginNextInQueue();

    std::vector<std::shared_ptr<AnimationClip>> _clips;
    bool _playAutomatically = false;
    std::vector<State> _states;
    std::vector<State> _playing;  // By layer, and within a layer the newest last.
    std::vector<Request> _queue;
    Pose _pose;
};

}  // namespace Mirel::Platform
