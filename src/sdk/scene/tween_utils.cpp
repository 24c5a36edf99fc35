/*
 * Builds tweens on `Tween::Start`, which takes a duration and a step that turns progress into a
 * value. `Move` serves the tweens that drive one property of an object: it reads the start value
 * at the first step, blends with `Between` and writes the result back. `DoValue` and `DoValueInt`
 * have no object and hand values to a callback, and `DoShakePosition` adds offsets to a resting
 * position. What the steps need is captured by value, because they run after the call that made
 * them has returned.
 */
#include "sdk/scene/tween_utils.h"

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "platform/base/numbers.h"
#include "platform/toolkit/rect_transform.h"

namespace MirelSDK {

namespace {

template <class Value>
Value Between(Value from, Value to, float progress) {
    return glm::mix(from, to, progress);
}

// For quaternions this overload is chosen over the template. `slerp` takes the shorter arc, and
// normalizing removes the rounding error that could leave a rotation slightly off unit length.
Quaternion Between(Quaternion from, Quaternion to, float progress) {
    return glm::normalize(glm::slerp(from, to, progress));
}

/// Takes a property of `target` from the value that it has at the first step to `end`.
template <class T, class Get, class Set, class Value>
std::shared_ptr<Tween> Move(const Ref<T>& target, Get get, Set set, Value end, float duration, Action onComplete) {
    // `std::invoke` lets `get` be a getter such as `Transform::Position` or a data member such as
    // `Camera::orthographicSize`.
    const auto read = [=] { return std::invoke(get, *target); };
    const auto step = [=](Value from, float progress) { std::invoke(set, *target, Between(from, end, progress)); };
    // The target ties the tween to the object, so that `Kill` can find it and the object's end
    // stops it.
    return Tween::Start(duration, read, step)->SetTarget(target)->OnComplete(std::move(onComplete));
}

}  // namespace

std::shared_ptr<Tween> TweenUtils::DoValue(float startValue, float endValue, float duration, Callback<float> setterCB,
                                           Action onComplete, Ease ease) {
    // Without a callback the tween still runs its time and calls `onComplete`. It gets no target,
    // so `Kill` does not reach it.
    const auto step = [=](float progress) {
        if (setterCB) setterCB(std::lerp(startValue, endValue, progress));
    };
    return Tween::Start(duration, step)->SetEase(ease)->OnComplete(std::move(onComplete));
}

std::shared_ptr<Tween> TweenUtils::DoValueInt(int startValue, int endValue, float duration, Callback<int> onUpdate,
                                              Action onComplete, Ease ease) {
    const auto step = [=](float progress) {
        const double value = std::lerp(startValue, endValue, double{progress});  // A float cannot hold every int.
        // With the default rounding mode, halves go to the even neighbour: from 0 to 10, progress
        // 0.25 gives 2.5 and reports 2, while 0.75 gives 7.5 and reports 8.
        if (onUpdate) onUpdate(ToInteger<int>(std::nearbyint(value)));
    };
    return Tween::Start(duration, step)->SetEase(ease)->OnComplete(std::move(onComplete));
}

std::shared_ptr<Tween> TweenUtils::DoPosition(const Ref<Transform>& transform, Vector3 position, float duration,
                                              Ease ease, Action onComplete) {
    return Move(transform, &Transform::Position, &Transform::SetPosition, position, duration, std::move(onComplete))
        ->SetEase(ease);
}

std::shared_ptr<Tween> TweenUtils::DoLocalMove(const Ref<Transform>& transform, Vector3 localPositon, float duration,
                                               Ease ease, Action onComplete) {
    return Move(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, localPositon, duration,
                std::move(onComplete))
        ->SetEase(ease);
}

std::shared_ptr<Tween> TweenUtils::DoRotation(const Ref<Transform>& transform, Vector3 rotation, float duration,
                                              Ease ease, Action onComplete) {
    // The angles become one quaternion before the tween starts, so the number of turns is lost:
    // from no rotation, three quarters of a turn runs as a quarter turn the other way, and a full
    // turn moves nothing.
    return Move(transform, &Transform::Rotation, &Transform::SetRotation, FromEulerAngles(rotation), duration,
                std::move(onComplete))
        ->SetEase(ease);
}

std::shared_ptr<Tween> TweenUtils::DoLocalRotation(const Ref<Transform>& transform, Vector3 localRotation,
                                                   float duration, Ease ease, Action onComplete) {
    return Move(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, FromEulerAngles(localRotation),
                duration, std::move(onComplete))
        ->SetEase(ease);
}

std::shared_ptr<Tween> TweenUtils::DoScale(const Ref<Transform>& transform, Vector3 scale, float duration, Ease ease,
                                           Action onComplete) {
    return Move(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration, std::move(onComplete))
        ->SetEase(ease);
}

std::shared_ptr<Tween> TweenUtils::DoShakePosition(const Ref<Transform>& transform, float duration, Vector3 strength,
                                                   int vibrato, float randomness, bool snapping, bool fadeOut,
                                                   ShakeRandomnessMode randomnessMode, Action onComplete) {
    const Shake shake(duration, {strength, vibrato, randomness, fadeOut, randomnessMode});
    const auto read = [=] { return transform->LocalPosition(); };
    const auto step = [=](Vector3 rest, float progress) {
        // The offset is added to the position read at the first step, not to the current one, so
        // offsets do not pile up: at rest 3, offsets of 0.4 and then -0.2 give 3.4 and 2.8.
        const Vector3 position = rest + shake.OffsetAt(progress);
        transform->SetLocalPosition(snapping ? glm::round(position) : position);
    };
    return Tween::Start(duration, read, step)
        ->SetEase(Ease::Linear)
        ->SetTarget(transform)
        ->OnComplete(std::move(onComplete));
}

std::shared_ptr<Tween> TweenUtils::DOAnchorPos(const Ref<RectTransform>& rectTransform, Vector2 anchorPos,
                                               float duration, Action onComplete) {
    // Sets no easing, so the tween keeps the one that `Tween::Start` gave it, as in
    // `DOAnchorPos3D`.
    return Move(rectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, anchorPos,
                duration, std::move(onComplete));
}

std::shared_ptr<Tween> TweenUtils::DOAnchorPos3D(const Ref<RectTransform>& rectTransform, Vector3 anchorPos3D,
                                                 float duration, Action onComplete) {
    return Move(rectTransform, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D, anchorPos3D,
                duration, std::move(onComplete));
}

std::shared_ptr<Tween> TweenUtils::DoOrthographicSize(const Ref<Camera>& camera, float size, float duration, Ease ease,
                                                      Action onComplete) {
    // Writing needs a lambda, because `std::invoke` on a data member only yields a reference and
    // takes no value to assign.
    const auto set = [](Camera& target, float value) { target.orthographicSize = value; };
    return Move(camera, &Camera::orthographicSize, set, size, duration, std::move(onComplete))->SetEase(ease);
}

void TweenUtils::SequenceAppend(const std::shared_ptr<Sequence>& sequence, const std::shared_ptr<Tween>& tween) {
    if (sequence) sequence->Append(tween);
}

}  // namespace MirelSDK
