#include "sdk/core/utils_time.h"

#include <ctime>
#include <optional>
#include <sstream>

#include <date/date.h>

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"

namespace MirelSDK {

namespace chrono = std::chrono;

namespace {

struct WallClock {
    uint64_t timeDiffMilliseconds = 0;  // Wraps when it should be negative, and still adds up.
    uint64_t timeMilliseconds = 0;
    uint64_t timeSeconds = 0;
    bool timeIsServer = false;
};

WallClock& State() { return Engine::Current().State<WallClock>(); }

uint64_t RealMilliseconds() { return ToInteger<uint64_t>(std::nearbyint(Engine::Current().RealTime() * 1000.0f)); }

using Moment = date::sys_time<chrono::microseconds>;

std::optional<Moment> ParseAs(const std::string& text, const std::string& format) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    Moment moment;
    date::from_stream(stream, format.c_str(), moment);
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    return moment;
}

Moment FromLocalTime(Moment local) {
    const auto wholeSeconds = chrono::floor<chrono::seconds>(local);
    const std::time_t asIfUtc = wholeSeconds.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&asIfUtc, &fields);
    fields.tm_isdst = -1;
    return Moment(chrono::seconds(std::mktime(&fields))) + (local - wholeSeconds);
}

std::optional<Moment> ParseMoment(std::string text) {
    if (text.ends_with('Z')) text.replace(text.size() - 1, 1, "+00:00");
    for (const std::string day : {"%F", "%Y/%m/%d"}) {
        for (const char* time : {"T%T", " %T", "T%R", " %R", ""}) {
            if (const auto local = ParseAs(text, day + time)) return FromLocalTime(*local);
            for (const char* offset : {" %Ez", " %z"}) {
                if (const auto moment = ParseAs(text, day + time + offset)) return moment;
            }
        }
    }
    return std::nullopt;
}

// The parser stops at microseconds, and some servers write more digits.
std::string WithoutNanoseconds(std::string text) {
    constexpr size_t Digits = 6;
    if (const size_t point = text.find('.'); point != std::string::npos) {
        const size_t end = std::min(text.find_first_not_of("0123456789", point + 1), text.size());
        if (const size_t kept = point + 1 + Digits; end > kept) text.erase(kept, end - kept);
    }
    return text;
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
    clock.timeMilliseconds = RealMilliseconds() + clock.timeDiffMilliseconds;
    clock.timeSeconds = clock.timeMilliseconds / 1000;
}

void UtilsTime::SyncServerTime(uint64_t milliseconds) {
    State().timeDiffMilliseconds = milliseconds - RealMilliseconds();
    State().timeIsServer = true;
    Update();
}

uint64_t UtilsTime::TimeMilliseconds() { return State().timeMilliseconds; }
void UtilsTime::SetTimeMilliseconds(uint64_t milliseconds) { State().timeMilliseconds = milliseconds; }
uint64_t UtilsTime::TimeSeconds() { return State().timeSeconds; }
void UtilsTime::SetTimeSeconds(uint64_t seconds) { State().timeSeconds = seconds; }
bool UtilsTime::TimeIsServer() { return State().timeIsServer; }
void UtilsTime::SetTimeIsServer(bool isServer) { State().timeIsServer = isServer; }
uint64_t UtilsTime::TimeDiffMilliseconds() { return State().timeDiffMilliseconds; }

uint64_t UtilsTime::TimeSecondsOffsetUtc(int32_t day, int32_t hour) {
    if (hour < 0 || hour > 23) throw RangeError("The hour must lie between 0 and 23");
    const auto today = static_cast<int64_t>(TimeMilliseconds() / 86'400'000);
    return SinceEpoch(((today + day) * 24 + hour) * 3600);
}

uint64_t UtilsTime::ConvertToTimestamp(std::string_view dateTimeString, TimestampUnit unit) {
    const auto moment = ParseMoment(WithoutNanoseconds(std::string(Trim(dateTimeString))));
    if (!moment) return 0;
    const auto span = moment->time_since_epoch();
    if (unit == TimestampUnit::Seconds) return SinceEpoch(chrono::round<chrono::seconds>(span).count());
    if (unit == TimestampUnit::Milliseconds) return SinceEpoch(chrono::round<chrono::milliseconds>(span).count());
    throw ArgumentError("无效的时间戳单位。");
}

}  // namespace MirelSDK
