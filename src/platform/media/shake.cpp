/*
 * The constructor lays out random stops between two zeros, and OffsetAt moves in straight lines
 * from stop to stop, giving each stretch an equal share of the progress.
 */
#include "platform/media/shake.h"

#include <algorithm>
#include <random>

#include <glm/trigonometric.hpp>

#include "platform/base/numbers.h"
#include "platform/engine/engine.h"

namespace Mirel::Platform {

namespace {

constexpr int MostSwings = 10'000;

// Every run starts from the same seed: shakes need only differ from each other.
struct Dice {
    float Between(float low, float high) { return low + (high - low) * std::generate_canonical<float, 24>(numbers); }

    std::mt19937 numbers;
};

}  // namespace

Shake::Shake(float duration, const Settings& settings) {
    Dice& dice = Engine::Current().State<Dice>();
    // Ten a second over half a second make 5 swings. Fewer than 2 would leave no stop besides the
    // zeros.
    const int swings = std::clamp(ToInteger<int>(static_cast<float>(settings.vibrato) * duration), 2, MostSwings);
    // With a randomness of 90, Full turns by 90 to 270 degrees and Harmonic by 180 to 270.
    const float leastStray = settings.randomnessMode == ShakeRandomnessMode::Full ? -settings.randomness : 0;

    float heading = dice.Between(0, 360);
    _stops.emplace_back(0);
    for (int swing = 0; swing + 1 < swings; ++swing) {
        heading += 180 + dice.Between(leastStray, settings.randomness);
        const float around = glm::radians(heading), tilt = glm::radians(dice.Between(-45, 45));
        const Vector3 direction(std::cos(around) * std::cos(tilt), std::sin(around) * std::cos(tilt), std::sin(tilt));
        // With 5 swings the reach falls from 1 through 0.8 and 0.6 to 0.4.
        const float reach = settings.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
        _stops.push_back(direction * settings.strength * reach);
    }
    _stops.emplace_back(0);
}

Vector3 Shake::OffsetAt(float progress) const {
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_stops.size() - 1);
    // At progress 1 this stays on the last stretch, whose far end is the closing zero.
    const size_t swing = std::min(ToInteger<size_t>(along), _stops.size() - 2);
    return glm::mix(_stops[swing], _stops[swing + 1], along - static_cast<float>(swing));
}

}  // namespace Mirel::Platform
