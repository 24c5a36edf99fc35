/*
 * Checks which analytics events are sent, what they carry, and that a milestone is not sent twice.
 * The fixture configures two analytics services and starts the SDK, and the tests then write the
 * player's profile directly and drive BIOnlineTime by hand through Init, Update and Release.
 * Reading the analytics log also empties it, so each expectation covers only what was sent since
 * the one before. Relaunches and kills in between show what has to survive on the disk.
 */
#include "framework/analytics/bi.h"

#include <gmock/gmock.h>

#include "framework/analytics/bi_online_time.h"
#include "platform/device/preferences.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/utils_time.h"
#include "sdk/events/ad_events.h"
#include "sdk/events/server_events.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/level_base_data.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_merge.h"
#include "sdk/records/profile_player_info.h"
#include "sdk/records/standard_sections.h"
#include "sdk/services/service_hub.h"
#include "tests/support/analytics_log.h"
#include "tests/support/test_app.h"
#include "tests/support/test_disk.h"

namespace Mirel::Framework {
namespace {

using namespace Profile;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Profile times and the clock are in milliseconds, whereas app.clock is advanced in seconds.
constexpr uint64_t Minute = 60'000;
constexpr uint64_t Day = 86'400'000;

struct Milestones : testing::Test {
    Milestones() {
        // The services read their configuration as they start, so it has to be written first.
        app.WriteServiceConfig(R"({"AppsFlyer": {}, "TA": {}})");
        StartUp();
    }

    // Has to be called again after each launch of the app. The last line drops what the start
    // itself has sent, so that tests see only their own events.
    void StartUp() {
        UtilsTime::Init();
        ProfileHub::Instance().Init(CreateStandardSections());
        ServiceHub::Instance().Init();
        BI::Init();
        TakeAnalytics(app);
    }

    template <class T = ProfileCommon>
    static T& Section() {
        // Looked up at each call, because StartUp gives the hub new sections and a reference kept
        // across a launch would be out of date.
        return *ProfileHub::Instance().GetProfile<T>();
    }
    static uint64_t Now() { return UtilsTime::TimeMilliseconds(); }

    // Moves the app one second at a time and updates the shared time before the system, which
    // therefore sees each second as it passes.
    void Play(ISystem& system, int seconds) {
        for (int second = 0; second < seconds; ++second) {
            app.Step(1);
            UtilsTime::Update();
            system.Update();
        }
    }

    Testing::TestApp app;
};

TEST_F(Milestones, EveryEventCarriesTheStateOfTheGame) {
    // Sent while the profile is still empty, so the counts have to be there as zeros.
    BI::TrackEvent("new");
    Section<ProfilePlayerInfo>().Level = 12;
    // Gives the items the counts 100, 200 and 300, so that a mix-up between gold, diamonds and
    // energy would show in the event below.
    for (const int id : {1, 2, 3}) {
        const auto item = std::make_shared<ItemData>();
        item->Count = id * 100;
        Section<ProfilePlayerInfo>().ItemDataDic->Set(id, item);
    }
    const auto home = std::make_shared<LevelData>();
    home->UnlockLandCount = 4;
    home->HealCount = 5;
    home->VancantLandCount = 6;
    Section<ProfileMerge>().LevelDataDic->Set(201, home);
    Section<ProfileMerge>().TreasureData->UnClaimedLevelList->Add(9);
    Section<LevelBaseData>().MaxLevel = 11;
    Section<LevelBaseData>().EndLessLevel = 7;
    BI::TrackEvent("later");
    // The endless level 7 was set while MaxLevel was 11. Once MaxLevel is 12, the next event must
    // carry 0.
    Section<LevelBaseData>().MaxLevel = 12;
    BI::TrackEvent("last");
    EXPECT_THAT(TakeAnalyticsLines(app),
                ElementsAre(testing::HasSubstr(R"("gold_count":0,"box_count":0,"land_count":0)"),
                            R"(ThinkingAnalytics event later {"level":12,"diamond_count":200,"gold_count":100,)"
                            R"("box_count":1,"land_count":4,"energyvalue":300,"heal_count":5,"vancant_land_count":6,)"
                            R"("endlesslevel":7})",
                            testing::EndsWith(R"("endlesslevel":0})")));
}

TEST_F(Milestones, SpendingAndTheThirdInterstitialAreReportedOnceEach) {
    BI::Init();  // As a restart of the loading does.
    const auto pay = [&](uint64_t before, uint64_t cents) {
        UtilsEvent::Send(EventOnRevenueChange(before, cents, cents, nullptr, nullptr));
        return TakeEventNames(app, "AppsFlyer");
    };
    // 250 and 270 cents make 520, which passes both 299 and 499 in one payment.
    EXPECT_THAT(pay(250, 270), ElementsAre("purchase_all_499", "purchase_all_299"));
    // 299 had been reached before this payment, and the new total of 350 is short of 499.
    EXPECT_THAT(pay(299, 51), IsEmpty());
    // A total of exactly 9999 counts as reached.
    EXPECT_THAT(pay(9998, 1), ElementsAre("purchase_all_9999"));

    // A rewarded ad with the count 3 must not pass for the third interstitial.
    UtilsEvent::Send(EventAdSuccess(AdType::Rewarded, 3));
    for (const int count : {2, 3, 4}) UtilsEvent::Send(EventAdSuccess(AdType::Interstitial, count));
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), ElementsAre("interstitial_3"));
}

TEST_F(Milestones, TheDaysPassedWhileAwayAreReportedAtTheStartAndANewDayOnce) {
    // The player's 15th day ends in a minute. The previous login was 14 days ago, just before the
    // first day ended, so days 1, 3 and 7 all passed while the player was away.
    Section().InstalledAt = Now() - (15 * Day) + Minute;
    Section().LastLoginAt = Now();
    Section().LastLoginInterval = 14 * Day;
    // One millisecond over a minute is reported as "2", so the minutes are rounded up.
    Section().OnlineTime = Minute + 1;
    BIOnlineTime online;
    online.Init();
    EXPECT_THAT(TakeAnalyticsLines(app),
                ElementsAre(R"(AppsFlyer event time_d1 {"time":"2"})", R"(AppsFlyer event time_d3 {"time":"2"})",
                            R"(AppsFlyer event time_d7 {"time":"2"})"));
    // Day 15 ends early in these 300 seconds. The second Init must not report it again.
    Play(online, 300);
    online.Release();
    online.Init();
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), ElementsAre("time_d15"));
}

TEST_F(Milestones, ADayIsReportedOnceThoughTheNextLaunchFollowsARunThatBeganBeforeIt) {
    // The first day ends in 10 minutes, halfway through the 20 minutes played below.
    Section().InstalledAt = Now() - Day + 10 * Minute;
    Section().LastLoginAt = Now();
    {
        BIOnlineTime online;
        online.Init();
        Play(online, 20 * 60);
        EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), ElementsAre("time_d1"));
        online.Release();
    }
    ProfileHub::Instance().SaveBeforeLeaving();
    app.Kill();

    app.clock->Advance(3600);
    app.Launch();
    StartUp();
    // Guards the set-up: the previous login must lie before the end of the day. Going by the
    // logins alone, the day would then count as newly passed, and only a stored mark can prevent a
    // second report.
    ASSERT_LT(Section().LastLoginAt - Section().LastLoginInterval, Section().InstalledAt + Day);
    BIOnlineTime online;
    online.Init();
    Play(online, 120);
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), IsEmpty());
}

TEST_F(Milestones, ADayIsNotReportedAgainAfterAKillInTheFrameThatReportedIt) {
    Section().InstalledAt = Now() - Day + 10 * Minute;
    Section().LastLoginAt = Now();
    BIOnlineTime online;
    online.Init();
    Play(online, 10 * 60);
    // Saved shortly before the day ends, so the profile on the disk knows nothing of the report
    // that follows.
    ProfileHub::Instance().SaveBeforeLeaving();
    // The day is found in the last of these seconds, and the app is killed before what it changed has been written.
    Play(online, 60);
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), ElementsAre("time_d1"));
    app.Kill();

    app.clock->Advance(3600);
    app.Launch();
    StartUp();
    ASSERT_LT(Section().LastLoginAt - Section().LastLoginInterval, Section().InstalledAt + Day);
    BIOnlineTime relaunched;
    relaunched.Init();
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), IsEmpty());
}

// A milestone's mark is written before its event is sent. With a full disk the event has to wait,
// because after a relaunch nothing would show that it had been sent.
TEST_F(Milestones, ADayIsReportedOnlyOnceItsMarkIsOnTheDisk) {
    const auto disk = Testing::TestDisk::InstallIn(app);
    const auto launch = [&] {
        app.Relaunch();
        StartUp();
        // Each launch signs in the same player, as the marks are kept for each player separately.
        Section().PlayerId = 1;
        Section().InstalledAt = Now() - Day - Minute;
        Section().LastLoginAt = Now();
        Section().LastLoginInterval = 2 * Minute;  // The last run began before the day ended.
    };
    launch();
    disk->full = true;
    BIOnlineTime online;
    online.Init();
    Play(online, 60);
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), IsEmpty());
    EXPECT_THAT(app.TakeErrors(), Each(StartsWith("The preferences cannot be saved")));

    online.Release();

    disk->full = false;
    BIOnlineTime restarted;  // As the game's restart makes it.
    restarted.Init();
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), ElementsAre("time_d1"));
    restarted.Release();
    // Sets up the same profile as before, with the day ended a minute ago and the last run begun
    // before that. Only the mark on the disk can keep the event from being sent again.
    launch();
    BIOnlineTime relaunched;
    relaunched.Init();
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), IsEmpty());
}

// The first day ended ten minutes ago and the old mark was written five minutes ago. The run
// before the update began 20 minutes ago, so without that mark the day would look unreported.
TEST_F(Milestones, ADayThatTheLastVersionReportedIsNotReportedAfterTheUpdate) {
    const auto launch = [&](uint64_t previousRunBegan) {
        app.Relaunch();
        StartUp();
        Section().PlayerId = 1;
        Section().InstalledAt = Now() - Day - 10 * Minute;
        Section().LastLoginAt = Now();
        Section().LastLoginInterval = previousRunBegan;
    };
    // The last version kept one mark for the device, written as it reported the first day, five minutes ago.
    const std::string lastVersionMark = std::to_string(Now() - 5 * Minute);
    Platform::Preferences::Current().SetString("MilestonesComparedAt", lastVersionMark);
    ASSERT_TRUE(Platform::Preferences::Current().Flush());

    launch(20 * Minute);  // The update, after a run that began before the day ended.
    BIOnlineTime updated;
    updated.Init();
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), IsEmpty());
    // Two days later the install is three days and ten minutes old, so day 3 is due although the
    // old mark is still there.
    app.clock->Advance(2 * 86'400);
    Play(updated, 60);
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), ElementsAre("time_d3"));
    updated.Release();

    launch(Minute);
    BIOnlineTime relaunched;
    relaunched.Init();
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), IsEmpty()) << "The player's own mark holds from now on";
    // The old mark is only read. It must stay as the last version wrote it.
    EXPECT_EQ(Platform::Preferences::Current().GetString("MilestonesComparedAt"), lastVersionMark);
}

TEST_F(Milestones, EveryPlayerOnTheDeviceHasTheirOwnDays) {
    // As a sign-in gives: the player, their install, and when their previous run began.
    const auto signIn = [&](uint64_t player, uint64_t age, uint64_t previousRunBegan) {
        Section().PlayerId = player;
        Section().InstalledAt = Now() - age;
        Section().LastLoginAt = Now();
        Section().LastLoginInterval = previousRunBegan;
    };
    const auto start = [&](uint64_t player, uint64_t age, uint64_t previousRunBegan) {
        signIn(player, age, previousRunBegan);
        BIOnlineTime online;
        online.Init();
        online.Release();
        return TakeEventNames(app, "AppsFlyer");
    };
    // Installed a day and a half ago, with the previous run begun at the age of half a day, so day
    // 1 lies between.
    EXPECT_THAT(start(1, Day + Day / 2, Day), ElementsAre("time_d1"));
    app.Relaunch();
    StartUp();
    // The previous run began at the age of two and a half days and the player is now at eight and
    // a half, so days 3 and 7 have passed but day 1 is not due.
    EXPECT_THAT(start(2, 8 * Day + Day / 2, 6 * Day), ElementsAre("time_d3", "time_d7"));
    EXPECT_THAT(start(3, Day + Day / 2, Day), ElementsAre("time_d1")) << "After another player in the same run";
    // The same numbers as in the first sign-ins, so only the marks of players 1 and 2 can hold the
    // events back.
    EXPECT_THAT(start(1, Day + Day / 2, Day), IsEmpty());
    EXPECT_THAT(start(2, 8 * Day + Day / 2, 6 * Day), IsEmpty());

    BIOnlineTime online;
    online.Init();
    // The player changes while the system is running, with no new Init. It has to notice this in
    // its updates.
    signIn(4, Day + Day / 2, Day);
    Play(online, 60);
    EXPECT_THAT(TakeEventNames(app, "AppsFlyer"), ElementsAre("time_d1")) << "After another player in the same system";
}

TEST_F(Milestones, OnlineTimeIsCountedOnceThroughRestartsAndAClockThatGoesBack) {
    const auto quit = [] { MessageDispatch::Instance().Dispatch(MessageCoreType::Application_Quit, true); };
    Section().LastLoginAt = Now();
    BIOnlineTime first;
    first.Init();
    // Only the full minute is added to the profile. The other ten seconds remain uncounted for
    // now.
    Play(first, 70);
    EXPECT_EQ(Section().OnlineTime.Get(), Minute);
    first.Release();
    // The first system has been released, so it must not react to the quit.
    quit();
    EXPECT_EQ(Section().OnlineTime.Get(), Minute);

    BIOnlineTime second;
    second.Init();
    quit();
    // The ten seconds left over from the first system are added by the second, once.
    EXPECT_EQ(Section().OnlineTime.Get(), 70'000);

    // The time jumps back by a day. The update that meets the jump must neither add nor take away
    // time, nor wrap around below zero, and the five seconds after it count as usual: 70,000 +
    // 5,000.
    UtilsTime::SyncServerTime(Now() - Day);
    second.Update();
    Play(second, 5);
    quit();
    EXPECT_EQ(Section().OnlineTime.Get(), 75'000);
}

}  // namespace
}  // namespace Mirel::Framework
