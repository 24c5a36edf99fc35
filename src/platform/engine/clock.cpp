#include "platform/engine/clock.h"

#include <ctime>

namespace Mirel::Platform {

std::chrono::nanoseconds SystemClock::Elapsed() const {
    // Unlike the steady clock, this one counts sleep; the wall clock that is built on it must not fall behind.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::chrono::system_clock::time_point SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

}  // namespace Mirel::Platform
