#include <thread>

#include <fmt/core.h>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"

int main() {
    using namespace Mirel::Platform;
    Engine engine({.clock = std::make_shared<SystemClock>()});
    while (engine.RealTime() < 0.5f) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / engine.TargetFrameRate()));
    }
    engine.NotifyQuit();
    fmt::print("Ran {} frames.\n", engine.FrameCount());
}
