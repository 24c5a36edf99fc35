#include "platform/media/ease.h"

#include <cmath>
#include <numbers>

namespace Mirel::Platform {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;  // Swings out by a tenth.

// A ball dropped from height 1, whose three rebounds are each half as long as the one before.
float BallHeight(float t) {
    float fromPeak = t * 2.75f;
    float halfWidth = 1;
    while (fromPeak > halfWidth && halfWidth > 0.125f) {
        fromPeak -= 1.5f * halfWidth;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromPeak * fromPeak;
}

// The "In" curve of each family, in the order of the enumeration. The other two are made by mirroring it.
constexpr float (*InCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::pow(t, 4.0f); },
    [](float t) { return std::pow(t, 5.0f); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    [](float t) { return t * t * (t + BackOvershoot * (t - 1)); },
    [](float t) { return BallHeight(1 - t); },
};

}  // namespace

float Eased(Ease ease, float fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    if (ease <= Ease::Linear || ease > Ease::InOutBounce) return fraction;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = InCurves[index / 3];
    if (index % 3 == 0) return in(fraction);
    if (index % 3 == 1) return 1 - in(1 - fraction);
    return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
}

}  // namespace Mirel::Platform
