/*
 * Asks the animator afresh on each call and caches nothing, so an answer holds only for the clips
 * and the controller of that moment.
 */
#include "framework/animation/animator_controller.h"

namespace Mirel::Framework {

float AnimatorController::GetClipLength(int layerIndex, std::string_view clipName) const {
    const auto clip = Animator->CurrentClip(layerIndex);
    return clip && clip->Name() == clipName ? clip->Length() : 0;
}

float AnimatorController::GetClipLength(int32_t stateNameHash) const {
    if (!Animator->Controller()) return 0;
    // Hashes are compared, not names: of two clips with equal hashes, the first wins.
    for (const auto& clip : Animator->Controller()->Clips()) {
        if (HashName(clip->Name()) == stateNameHash) return clip->Length();
    }
    return 0;
}

std::string AnimatorController::GetCurrentAnimationName() const {
    const auto clip = Animator->CurrentClip(0);
    return clip ? clip->Name() : "";
}

}  // namespace Mirel::Framework
