/*
 * Once a frame, in the input phase, makes the gathered presses readable and starts an empty list.
 */
#include "platform/device/keyboard.h"

#include "platform/engine/engine.h"

namespace Mirel::Platform {

Keyboard::Keyboard() {
    Engine::Current().EveryFrame(FramePhase::Input, [this] { _pressed = std::exchange(_next, {}); });
}

Keyboard& Keyboard::Current() { return Engine::Current().State<Keyboard>(); }

}  // namespace Mirel::Platform
