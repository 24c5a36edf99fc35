#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "sdk/core/prelude.h"

namespace MirelSDK {

enum class TimestampUnit { Seconds, Milliseconds };

/// The wall clock: Unix time as an offset on the engine's real time, so that changing the device's date moves nothing.
/// It starts from the device and follows the server from the first sign-in on. Main thread only.
class UtilsTime {
public:
    /// Sets the clock from the device.
    static void Init();
    /// Refreshes the two times. `GameRoot` does so first in each frame, and all readers in that frame agree.
    static void Update();
    static void SyncServerTime(uint64_t milliseconds);

    static uint64_t TimeMilliseconds();
    static void SetTimeMilliseconds(uint64_t milliseconds);
    static uint64_t TimeSeconds();
    static void SetTimeSeconds(uint64_t seconds);
    static bool TimeIsServer();
    static void SetTimeIsServer(bool isServer);
    static uint64_t TimeDiffMilliseconds();
    /// The date that the times count from: the Unix epoch, 1970-01-01 00:00:00 UTC.
    static std::chrono::system_clock::time_point UtcStartDate();

    /// Unix seconds of `hour` o'clock UTC, `day` days from today; by default the coming midnight. Throws `RangeError`
    /// for an hour outside 0 to 23 or a moment before 1970.
    static uint64_t TimeSecondsOffsetUtc(int32_t day = 1, int32_t hour = 0);

    /// Unix time of an ISO 8601 text, which is local time unless it names an offset; 0 when it does not parse. Throws
    /// `RangeError` for a moment before 1970.
    static uint64_t ConvertToTimestamp(std::string_view dateTimeString, TimestampUnit unit);
};

}  // namespace MirelSDK
