#pragma once

#include <vector>

#include "platform/engine/geometry.h"

namespace Mirel::Platform {

/// Whether a swing may stray to either side of straight back, or always strays to the same side.
enum class ShakeRandomnessMode { Full, Harmonic };

/// A random path of swings to and fro that starts and ends at zero.
class Shake {
public:
    struct Settings {
        Vector3 strength{1};    ///< How far a swing reaches at most, along each axis.
        int vibrato = 10;       ///< Swings a second.
        float randomness = 90;  ///< Degrees by which a swing may stray from straight back.
        bool fadeOut = true;
        ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full;
    };

    Shake(float duration, const Settings& settings);

    /// `progress` runs from 0 to 1.
    Vector3 OffsetAt(float progress) const;

private:
    std::vector<Vector3> _stops;
};

}  // namespace Mirel::Platform
