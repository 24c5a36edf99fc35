#pragma once

#include <string>
#include <string_view>

#include "platform/media/animator.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Drives an animator. Without one, every call throws `NullError`.
class AnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(Ref<Platform::Animator> animator) : Animator(std::move(animator)) {}

    void SetAnimator(Ref<Platform::Animator> animator) { Animator = std::move(animator); }

    int LayerCount() const { return Animator->LayerCount(); }
    void SetLayerWeight(int layerIndex, float weight) const { Animator->SetLayerWeight(layerIndex, weight); }

    void SetParameterValue(std::string_view name, bool value) const { Animator->SetBool(name, value); }
    void SetParameterValue(std::string_view name, int value) const { Animator->SetInteger(name, value); }
    void SetParameterValue(std::string_view name, float value) const { Animator->SetFloat(name, value); }
    void SetTrigger(std::string_view name) const { Animator->SetTrigger(name); }
    void ResetTrigger(std::string_view name) const { Animator->ResetTrigger(name); }

    void Play(std::string_view stateName) const { Animator->Play(stateName); }
    void Play(int32_t stateNameHash) const { Animator->Play(stateNameHash); }
    void SetSpeed(float speed) const { Animator->speed = speed; }

    /// The length of the clip that the layer is playing, if it has that name; otherwise 0.
    float GetClipLength(int layerIndex, std::string_view clipName) const;
    /// The length of the first clip of that name, or 0. To time a state this way, name it like its clip.
    float GetClipLength(std::string_view clipName) const { return GetClipLength(HashName(clipName)); }
    float GetClipLength(int32_t stateNameHash) const;

    /// The clip that the first layer is playing; empty when there is none.
    std::string GetCurrentAnimationName() const;
    /// Looks at the first layer, whichever is given.
    bool IsPlaying(int /*layerIndex*/, std::string_view name) const { return GetCurrentAnimationName() == name; }

    Ref<Platform::Animator> Animator;
};

}  // namespace Mirel::Framework
