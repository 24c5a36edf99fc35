#pragma once

#include "platform/media/animated.h"

namespace Mirel::Platform {

/// The timing of an emitter of particles, which runs from when it is enabled. Nothing is drawn.
class ParticleSystem final : public Animated {
public:
    /// Whether it is waiting to emit or emitting. One that loops goes on until it is disabled.
    bool IsPlaying() const { return IsActiveAndEnabled() && (loop || _time < startDelay + duration); }

    float startDelay = 0;  ///< In seconds, as is the duration.
    float duration = 5;
    bool loop = false;

protected:
    void DescribeFields(Fields& fields) override;
    void OnDisable() override { _time = 0; }
    void Advance(float seconds) override { _time += seconds; }

private:
    float _time = 0;
};

}  // namespace Mirel::Platform
