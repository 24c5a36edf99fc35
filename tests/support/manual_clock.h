#pragma once

#include <atomic>
#include <cmath>

#include "platform/engine/clock.h"

namespace Mirel::Testing {

/// A clock that moves only when it is told to. Its date starts at noon UTC on 15 January 2025.
///
/// The test moves it while the threads of a local server, a link or a writer may read it, so any thread may call it.
class ManualClock final : public Platform::Clock {
public:
    std::chrono::nanoseconds Elapsed() const override { return std::chrono::nanoseconds(_elapsed.load()); }
    std::chrono::system_clock::time_point UtcNow() const override {
        return std::chrono::system_clock::time_point(std::chrono::system_clock::duration(_origin.load())) + Elapsed();
    }

    void Advance(double seconds) { _elapsed += std::llround(seconds * 1e9); }

    /// What the owner of a device does in its settings: the date jumps, elapsed time does not.
    void SetUtc(std::chrono::system_clock::time_point now) {
        _origin =
            std::chrono::duration_cast<std::chrono::system_clock::duration>(now.time_since_epoch() - Elapsed()).count();
    }

private:
    std::atomic<std::chrono::nanoseconds::rep> _elapsed = 0;
    std::atomic<std::chrono::system_clock::duration::rep> _origin =
        std::chrono::system_clock::duration(std::chrono::seconds(1'736'942'400)).count();
};

}  // namespace Mirel::Testing
