#pragma once

#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/media/sequence.h"
#include "platform/media/shake.h"
#include "sdk/core/prelude.h"

namespace Mirel::Platform {
class RectTransform;
}

namespace MirelSDK {

/// Tweens in one call. Each is already running, lasts `duration` seconds of scaled time, and calls `onComplete` once
/// if it gets to its end. A tween whose object is destroyed, or never existed, ends without completing.
class TweenUtils {
public:
    static std::shared_ptr<Tween> DoValue(float startValue, float endValue, float duration, Callback<float> setterCB,
                                          Action onComplete = nullptr, Ease ease = Ease::Linear);
    /// Reports the nearest whole number in every frame.
    static std::shared_ptr<Tween> DoValueInt(int startValue, int endValue, float duration, Callback<int> onUpdate,
                                             Action onComplete = nullptr, Ease ease = Ease::Linear);

    static std::shared_ptr<Tween> DoPosition(const Ref<Transform>& transform, Vector3 position, float duration,
                                             Ease ease = Ease::InQuad, Action onComplete = nullptr);
    static std::shared_ptr<Tween> DoLocalMove(const Ref<Transform>& transform, Vector3 localPositon, float duration,
                                              Ease ease = Ease::InQuad, Action onComplete = nullptr);
    /// Both turn the shortest way to these Euler angles.
    static std::shared_ptr<Tween> DoRotation(const Ref<Transform>& transform, Vector3 rotation, float duration,
                                             Ease ease = Ease::InQuad, Action onComplete = nullptr);
    static std::shared_ptr<Tween> DoLocalRotation(const Ref<Transform>& transform, Vector3 localRotation,
                                                  float duration, Ease ease = Ease::InQuad,
                                                  Action onComplete = nullptr);
    static std::shared_ptr<Tween> DoScale(const Ref<Transform>& transform, Vector3 scale, float duration,
                                          Ease ease = Ease::InQuad, Action onComplete = nullptr);

    /// Shakes the local position and leaves it where it was. `snapping` keeps it to whole numbers.
    static std::shared_ptr<Tween> DoShakePosition(const Ref<Transform>& transform, float duration, Vector3 strength,
                                                  int vibrato = 10, float randomness = 90, bool snapping = false,
                                                  bool fadeOut = true,
                                                  ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full,
                                                  Action onComplete = nullptr);

    static std::shared_ptr<Tween> DOAnchorPos(const Ref<RectTransform>& rectTransform, Vector2 anchorPos,
                                              float duration, Action onComplete = nullptr);
    static std::shared_ptr<Tween> DOAnchorPos3D(const Ref<RectTransform>& rectTransform, Vector3 anchorPos3D,
                                                float duration, Action onComplete = nullptr);

    static std::shared_ptr<Tween> DoOrthographicSize(const Ref<Camera>& camera, float size, float duration,
                                                     Ease ease = Ease::InQuad, Action onComplete = nullptr);

    static std::shared_ptr<Sequence> DoSequence() { return Sequence::Start(); }
    static void SequenceAppend(const std::shared_ptr<Sequence>& sequence, const std::shared_ptr<Tween>& tween);

    /// Stops the transform's tweens where they are, without completing them.
    static void Kill(const Ref<Transform>& transform) { Tween::KillAll(transform); }
};

}  // namespace MirelSDK
