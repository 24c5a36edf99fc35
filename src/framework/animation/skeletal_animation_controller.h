#pragma once

#include "platform/engine/scene_object.h"
#include "platform/media/skeleton.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Drives the first track of a skeleton of type `T`. When the target has none, a call on it throws `NullError`; an
/// animation that the skeleton lacks is an `ArgumentError`.
template <std::derived_from<Skeleton> T>
class SkeletonController {
public:
    SkeletonController() = default;
    explicit SkeletonController(const Ref<Transform>& transform) { SetTarget(transform); }

    void SetTarget(const Ref<Transform>& transform) { _skeleton = transform->Owner()->GetComponent<T>(); }

    /// Replaces what is playing. `onCompleted` runs at the end of the animation, and of each round when it loops.
    void PlayAnimation(std::string_view animationName, bool loop, Action onCompleted = nullptr) const {
        _skeleton->SetAnimation(0, animationName, loop)->complete.Add(std::move(onCompleted));
    }

    /// In seconds.
    float GetAnimationLength(std::string_view name) const { return _skeleton->RequireAnimation(name).duration; }

protected:
    static std::string NamePlayingOn(const T& skeleton) {
        const auto entry = skeleton.Current(0);
        return entry ? entry->animation.name : "";
    }

    Ref<T> _skeleton;
};

/// For a skeleton in the world.
class SkeletalAnimationController : public SkeletonController<SkeletonAnimation> {
public:
    using SkeletonController::SkeletonController;

    /// What plays on the skeleton of that object, which need not be the target; empty when it has none.
    static std::string GetCurrentAnimationName(const Ref<Transform>& transform) {
        const auto skeleton = transform->Owner()->GetComponent<SkeletonAnimation>();
        return skeleton ? NamePlayingOn(*skeleton) : "";
    }
};

/// For a skeleton inside the UI.
class SkeletalAnimationUIController : public SkeletonController<SkeletonGraphic> {
public:
    using SkeletonController::SkeletonController;

    /// Empty when nothing plays.
    std::string GetCurrentAnimationName() const { return NamePlayingOn(*_skeleton); }
};

}  // namespace Mirel::Framework
