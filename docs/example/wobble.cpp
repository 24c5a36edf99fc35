/*
 * Scales its object evenly along a sine of game time, between 0.96 and 1.04; a period of zero or
 * less changes nothing.
 */
#include "wobble.h"

#include <cmath>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/engine/transform.h"

namespace Bakery {

void Wobble::OnFrame() {
    if (period <= 0) return;
    const float phase = 2 * std::numbers::pi_v<float> * Engine::Current().Time() / period;
    GetTransform()->SetLocalScale(Vector3(1 + 0.04f * std::sin(phase)));
}

}  // namespace Bakery
