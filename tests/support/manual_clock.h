#pragma once

#include <cmath>

#include "platform/engine/clock.h"

namespace Mirel::Testing {

/// A clock that moves only when it is told to. Its date starts at noon UTC on 15 January 2025.
class ManualClock final : public Platform::Clock {
public:
    std::chrono::nanoseconds Elapsed() const override { return _elapsed; }
    std::chrono::system_clock::time_point UtcNow() const override { return _origin + _elapsed; }

    void Advance(double seconds) { _elapsed += std::chrono::nanoseconds(std::llround(seconds * 1e9)); }

    /// What the owner of a device does in its settings: the date jumps, elapsed time does not.
    void SetUtc(std::chrono::system_clock::time_point now) { _origin = now - _elapsed; }

private:
    std::chrono::nanoseconds _elapsed{0};
    std::chrono::system_clock::time_point _origin{std::chrono::seconds(1'736'942'400)};
};

}  // namespace Mirel::Testing
