#pragma once

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "platform/engine/clock.h"

namespace Mirel::Testing {

/// A clock that moves only when it is told to. Its date starts at noon UTC on 15 January 2025.
///
/// The test moves it while the threads of a local server, a link or a writer may read it, so any thread may call it.
class ManualClock final : public Platform::Clock {
public:
    std::chrono::nanoseconds Elapsed() const override { return std::chrono::nanoseconds(_elapsedNanoseconds); }
    std::chrono::system_clock::time_point UtcNow() const override { return _origin.load() + Elapsed(); }

    void Advance(double seconds) { _elapsedNanoseconds += std::llround(seconds * 1e9); }

    /// What the owner of a device does in its settings: the date jumps, elapsed time does not.
    void SetUtc(std::chrono::system_clock::time_point now) { _origin = now - Elapsed(); }

private:
    std::atomic<int64_t> _elapsedNanoseconds = 0;
    std::atomic<std::chrono::system_clock::time_point> _origin{
        std::chrono::system_clock::time_point(std::chrono::seconds(1'736'942'400))};
};

}  // namespace Mirel::Testing
