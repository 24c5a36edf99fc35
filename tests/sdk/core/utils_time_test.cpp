#include "sdk/core/utils_time.h"

#include <cstdlib>

#include <date/date.h>
#include <gtest/gtest.h>

#include "platform/base/scope_exit.h"
#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

TEST(UtilsTimeTest, FollowsTheServerAndNotTheDevicesDate) {
    Mirel::Testing::TestApp app;
    app.Step(5);
    UtilsTime::Init();
    EXPECT_EQ(UtilsTime::TimeSeconds(), 1'736'942'405u);
    EXPECT_FALSE(UtilsTime::TimeIsServer());

    UtilsTime::SyncServerTime(1000);  // Earlier than the time since launch, so the offset wraps.
    app.clock->SetUtc({});
    app.clock->Advance(2.5);
    EXPECT_EQ(UtilsTime::TimeMilliseconds(), 1000u);
    UtilsTime::Update();
    EXPECT_EQ(UtilsTime::TimeMilliseconds(), 3500u);
    EXPECT_TRUE(UtilsTime::TimeIsServer());

    UtilsTime::SyncServerTime(2 * 86'400'000 - 1000);
    EXPECT_EQ(UtilsTime::TimeSecondsOffsetUtc(), 2 * 86'400u);
    EXPECT_EQ(UtilsTime::TimeSecondsOffsetUtc(0, 12), 36 * 3600u);
    EXPECT_THROW(UtilsTime::TimeSecondsOffsetUtc(1, 24), RangeError);
}

TEST(UtilsTimeTest, ReadsCommonDateTexts) {
    setenv("TZ", "ABC-8", 1);
    const ScopeExit restore([] { unsetenv("TZ"); });
    const std::pair<const char*, uint64_t> cases[] = {
        {"1970-01-01T00:00:01.5Z", 2},
        {"1970-01-01T00:00:02.5Z", 2},
        {"2025-01-15T12:00:00.1234567Z", 1'736'942'400},
        {"2025-01-15T13:30:00+01:30", 1'736'942'400},
        {"2025-01-15T07:00-0500", 1'736'942'400},
        {" 2025-01-15 20:00:00 ", 1'736'942'400},
        {"2025/01/16", 1'736'956'800},
        {"2025-02-30", 0},
        {"2025-01-15 noon", 0},
        {"", 0},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(UtilsTime::ConvertToTimestamp(text, TimestampUnit::Seconds), seconds) << text;
    }
    EXPECT_EQ(UtilsTime::ConvertToTimestamp("1970-01-01T00:00:01.5Z", TimestampUnit::Milliseconds), 1500u);
    EXPECT_THROW(UtilsTime::ConvertToTimestamp("1969-12-31T00:00:00Z", TimestampUnit::Seconds), RangeError);
    EXPECT_THROW(UtilsTime::ConvertToTimestamp("2025-01-15", TimestampUnit{2}), ArgumentError);
}

TEST(UtilsTimeTest, CountsFromItsStartDateTheUnixEpoch) {
    Mirel::Testing::TestApp app;
    EXPECT_EQ(UtilsTime::UtcStartDate(), date::sys_days(date::year(1970) / 1 / 1));
    app.clock->SetUtc(date::sys_days(date::year(2025) / 3 / 9) + std::chrono::milliseconds(1234));
    UtilsTime::Init();
    EXPECT_EQ(UtilsTime::UtcStartDate() + std::chrono::milliseconds(UtilsTime::TimeMilliseconds()),
              app.clock->UtcNow());
}

}  // namespace
}  // namespace MirelSDK
