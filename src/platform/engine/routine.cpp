/*
 * Subtracts scaled frame time after each wait, so even zero seconds take one frame.
 */
#include "platform/engine/routine.h"

#include "platform/engine/engine.h"

namespace Mirel::Platform {

Routine WaitSeconds(float seconds) {
    do {
        co_await NextFrame();
        seconds -= Engine::Current().DeltaTime();
    } while (seconds > 0);
}

}  // namespace Mirel::Platform
