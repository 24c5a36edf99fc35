#pragma once

#include <chrono>

namespace Mirel::Platform {

/// Where the engine takes its time from. Tests hand it one that they move themselves.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since some fixed moment. It never goes back, and goes on while the device sleeps.
    virtual std::chrono::nanoseconds Elapsed() const = 0;

    /// The device's idea of the date, which its owner may set to anything.
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

/// The clocks of the operating system.
class SystemClock final : public Clock {
public:
    std::chrono::nanoseconds Elapsed() const override;
    std::chrono::system_clock::time_point UtcNow() const override;
};

}  // namespace Mirel::Platform
