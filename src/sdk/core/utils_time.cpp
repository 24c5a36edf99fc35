/*
 * Keeps Unix time as the engine's real time plus an offset, and turns date texts into timestamps.
 * `Init` and `SyncServerTime` set the offset; `Update` adds it to the real time and stores the
 * milliseconds and seconds that the getters answer, so these stand still between updates.
 * `ConvertToTimestamp` does not use that clock: `ParseMoment` reads the text to the microsecond,
 * and `SinceEpoch` refuses a negative result.
 */
#include "sdk/core/utils_time.h"

#include <ctime>
#include <optional>
#include <regex>

#include <date/date.h>

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"

namespace MirelSDK {

namespace chrono = std::chrono;

namespace {

struct WallClock {
    const chrono::system_clock::time_point utcStartDate;
    uint64_t timeDiffMilliseconds = 0;  // Wraps when it should be negative, and still adds up.
    uint64_t timeMilliseconds = 0;
    uint64_t timeSeconds = 0;
    bool timeIsServer = false;
};

WallClock& State() { return Engine::Current().State<WallClock>(); }

uint64_t RealMilliseconds() { return ToInteger<uint64_t>(std::nearbyint(Engine::Current().RealTime() * 1000.0f)); }

using Moment = date::sys_time<chrono::microseconds>;

// `local` carries local wall-clock digits as if they were UTC. `gmtime_r` splits them unchanged
// into fields, and `mktime` reads those in the device's zone: at UTC+8, 08:00 comes back as 00:00
// UTC.
Moment FromLocalTime(Moment local) {
    const auto wholeSeconds = chrono::floor<chrono::seconds>(local);
    const std::time_t asIfUtc = wholeSeconds.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&asIfUtc, &fields);
    // Lets `mktime` work out whether daylight saving applies on that date.
    fields.tm_isdst = -1;
    return Moment(chrono::seconds(std::mktime(&fields))) + (local - wholeSeconds);
}

// Not `date::parse`, which reads an uninitialised number when a text stops short of its seconds.
std::optional<Moment> ParseMoment(const std::string& text) {
    // These are the numbers of the pattern's capture groups, from left to right, so a group added
    // there shifts those behind it.
    enum Group { Year = 1, Month, Day, Hour, Minute, Second, Fraction, Zone, OffsetHours, OffsetMinutes };
    static const std::regex pattern(R"((\d{4})[-/](\d\d?)[-/](\d\d?))"
                                    R"((?:[T ]([01]?\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:\.(\d{1,9}))?)?)?)"
                                    R"((?: ?(Z|[-+](\d\d)(?::?([0-5]\d))?))?)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    const auto number = [&](Group group) { return ParseNumber<int>(match.str(group)).value_or(0); };

    const auto day = date::year(number(Year)) / number(Month) / number(Day);
    // The pattern lets 2023-02-30 through; this calendar check stops it.
    if (!day.ok()) return std::nullopt;
    // Padded, then cut to six digits: "5" gives 500000 microseconds, and "123456789" gives 123456.
    const chrono::microseconds fraction(ParseNumber<int>((match.str(Fraction) + "000000").substr(0, 6)).value_or(0));
    const Moment written = date::sys_days(day) + chrono::hours(number(Hour)) + chrono::minutes(number(Minute)) +
                           chrono::seconds(number(Second)) + fraction;
    if (!match[Zone].matched) return FromLocalTime(written);
    const auto offset = chrono::hours(number(OffsetHours)) + chrono::minutes(number(OffsetMinutes));
    // Local time is UTC plus the offset, so 08:00+08:00 becomes 00:00 UTC. `Z` has no offset
    // digits and shifts by 0.
    return match.str(Zone).starts_with('-') ? written + offset : written - offset;
}

uint64_t SinceEpoch(int64_t count) {
    if (count < 0) throw RangeError("The moment lies before 1970");
    return static_cast<uint64_t>(count);
}

}  // namespace

void UtilsTime::Init() {
    const auto now = chrono::round<chrono::milliseconds>(Engine::Current().GetClock().UtcNow().time_since_epoch());
    State().timeDiffMilliseconds = static_cast<uint64_t>(now.count()) - RealMilliseconds();
    Update();
}

void UtilsTime::Update() {
    WallClock& clock = State();
    // If the real time was 5000 and the wall clock 3000 when the offset was set, the offset is
    // 2^64 - 2000, and adding it to 5000 wraps back to 3000.
    clock.timeMilliseconds = RealMilliseconds() + clock.timeDiffMilliseconds;
    clock.timeSeconds = clock.timeMilliseconds / 1000;
}

void UtilsTime::SyncServerTime(uint64_t milliseconds) {
    State().timeDiffMilliseconds = milliseconds - RealMilliseconds();
    State().timeIsServer = true;
    Update();
}

uint64_t UtilsTime::TimeMilliseconds() { return State().timeMilliseconds; }
// Holds until the next `Update`, which computes the value afresh from the offset.
void UtilsTime::SetTimeMilliseconds(uint64_t milliseconds) { State().timeMilliseconds = milliseconds; }
uint64_t UtilsTime::TimeSeconds() { return State().timeSeconds; }
void UtilsTime::SetTimeSeconds(uint64_t seconds) { State().timeSeconds = seconds; }
bool UtilsTime::TimeIsServer() { return State().timeIsServer; }
void UtilsTime::SetTimeIsServer(bool isServer) { State().timeIsServer = isServer; }
uint64_t UtilsTime::TimeDiffMilliseconds() { return State().timeDiffMilliseconds; }
chrono::system_clock::time_point UtilsTime::UtcStartDate() { return State().utcStartDate; }

uint64_t UtilsTime::TimeSecondsOffsetUtc(int32_t day, int32_t hour) {
    if (hour < 0 || hour > 23) throw RangeError("The hour must lie between 0 and 23");
    // Whole UTC days since the epoch: 90,000,000 ms is day 1, so the default arguments give (1 +
    // 1) * 24 * 3600 = 172800.
    const auto today = static_cast<int64_t>(TimeMilliseconds() / 86'400'000);
    return SinceEpoch(((today + day) * 24 + hour) * 3600);
}

uint64_t UtilsTime::ConvertToTimestamp(std::string_view dateTimeString, TimestampUnit unit) {
    const auto moment = ParseMoment(std::string(Trim(dateTimeString)));
    if (!moment) return 0;
    const auto span = moment->time_since_epoch();
    // Rounding comes before the check, so 0.3 s before 1970 gives 0 in seconds but throws in
    // milliseconds.
    if (unit == TimestampUnit::Seconds) return SinceEpoch(chrono::round<chrono::seconds>(span).count());
    if (unit == TimestampUnit::Milliseconds) return SinceEpoch(chrono::round<chrono::milliseconds>(span).count());
    throw ArgumentError("无效的时间戳单位。");
}

}  // namespace MirelSDK
