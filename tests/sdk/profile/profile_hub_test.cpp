/*
 * Checks what the profile store keeps on the device: when it saves, what a restart brings back,
 * how it deals with damage, and what it records about logins, country, hardware and purchases. The
 * usual pattern is to change something, let simulated time pass, restart and compare, so that a
 * value which survives must have been stored. Simulated time stands still between steps, which
 * allows times to be compared to the millisecond.
 */
#include <gtest/gtest.h>

#include "platform/base/format.h"
#include "platform/device/preferences.h"
#include "platform/packages/product.h"
#include "proto/purchase.pb.h"
#include "sandbox/packages/simulated_android.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/core/utils_time.h"
#include "sdk/events/server_events.h"
#include "tests/sdk/profile/player_device.h"

namespace MirelSDK::Profile {
namespace {

// Fills in nothing but the price, so the revenue can come from that text alone.
void Buy(const std::string& price) {
    const auto response = std::make_shared<Protocol::VerifyOrderResponse>();
    response->mutable_order()->set_price(price);
    UtilsEvent::Send(EventIAPSuccess(std::make_shared<Product>(), response));
}

TEST(ProfileHub, SavesAtMostOnceASecondUnlessAChangeCannotWait) {
    PlayerDevice app;
    app.Player().Level = 1;
    app.RunFor(0.9);
    EXPECT_EQ(app.Stored("profile"), "");
    app.RunFor(0.2);
    // Level comes first because the local document leaves nulls out. The copy pushed to the server
    // has a null name in front of it.
    EXPECT_NE(app.Stored("profile").find(R"("ProfilePlayerInfo":{"_Level":1,)"), std::string::npos);

    // The player id is a change that cannot wait: a single step stores it. The level changed right
    // after it falls within the same second and is lost with the kill, so the version noted in
    // between is the one that comes back.
    app.Common().PlayerId = 7;
    app.Step();
    const uint64_t version = app.Store().LocalVersion();
    app.Player().Level = 2;
    app.Step();
    app.Restart();
    EXPECT_EQ(app.Store().PlayerId(), 7U);
    EXPECT_EQ(app.Player().Level, 1);
    EXPECT_EQ(app.Store().LocalVersion(), version);
}

TEST(ProfileHub, ASaveIsStampedWithoutCountingAsAChange) {
    PlayerDevice app;
    app.Store().SaveToLocal(true);
    const uint64_t savedAt = UtilsTime::TimeMilliseconds();
    // If the stamp counted as a change, each save would give rise to the next one.
    EXPECT_EQ(app.Store().LocalVersion(), 0U);
    app.Restart();
    EXPECT_EQ(app.Common().UpdatedAt, savedAt);
}

TEST(ProfileHub, ASaveBeforeInitDoesNotOverwriteTheStoredProfile) {
    PlayerDevice app;
    app.Player().Level = 5;
    app.Store().SaveToLocal(true);
    // Relaunch alone does not start the hubs. The store is still empty at this point, and saving
    // it would replace level 5.
    app.Relaunch();
    app.Store().SaveToLocal(true);
    app.Restart();
    EXPECT_EQ(app.Player().Level, 5);
}

TEST(ProfileHub, AnUnreadableProfileIsSetAsideAndTheServerCopyIsOffered) {
    PlayerDevice app;
    app.Player().Level = 5;
    ASSERT_TRUE(app.SignIn());
    // Text that cannot be decoded, JSON that breaks off, and whole JSON with a wrong type in its
    // second section. The last one has a valid level 9 in front, so finding level 0 afterwards
    // proves that no part of it was used.
    const std::string damages[] = {
        "not even Base64!", UtilsEncryption::ToProtectString(R"({"ProfilePlayerInfo":)"),
        UtilsEncryption::ToProtectString(R"({"ProfilePlayerInfo":{"_Level":9},"LevelBaseData":{"_MaxLevel":[]}})")};
    for (const std::string& damaged : damages) {
        app.Store().SaveToLocal(false);
        Preferences::Current().SetString("profile", damaged);
        Preferences::Current().Flush();
        app.reports.clear();
        app.Restart();

        EXPECT_EQ(Preferences::Current().GetString(LocalProfile::BackupKey), damaged);
        EXPECT_EQ(app.reports.size(), 1U);
        EXPECT_EQ(app.Player().Level, 0);
        app.Store().SaveToLocal(false);
        // The one change is the device id, which the first heartbeat has put back.
        EXPECT_EQ(app.StoredVersions(), (PlayerDevice::Versions{1, 0, 0}));

        app.Player().Level = 1;
        app.Push();
        // The push from the fresh profile has met the level 5 copy on the server, and choosing
        // that copy brings the progress back.
        app.Store().ResolveProfileConflict(true);
        EXPECT_EQ(app.Player().Level, 5);
    }
}

TEST(ProfileHub, AnUnreadableVersionCostsNeitherTheDocumentNorItsNextPush) {
    for (const char* key : {"p-v", "sp-v", "sp-vc"}) {
        PlayerDevice app;
        ASSERT_TRUE(app.SignIn());
        app.Player().Level = 5;
        app.Store().SaveToLocal(false);
        // Decodes well but is no unsigned number, so only this one version is lost.
        app.SetStored(key, "-1");
        app.Restart();
        EXPECT_EQ(app.Player().Level, 5) << key;
        EXPECT_EQ(app.reports.size(), 1U) << key;
        app.Push();
        EXPECT_EQ(app.Server().Count("UpdateUserDataRequest"), 1) << key;
    }
}

TEST(ProfileHub, ReadingADocumentRecordsTheTimeSinceTheLastLogin) {
    PlayerDevice app;
    const uint64_t now = UtilsTime::TimeMilliseconds();
    // Times are in milliseconds, active time in seconds. Without a last login the old interval of
    // 77 stays. A gap of 600 replaces it, while 599 does so only if no interval was stored. A
    // login in the future gives 0. In the last case the active time stands in for the missing
    // login: with now at 100300 it is 95, and 100300 - 95000 is 5300, which is 5000 plus the
    // remainder 300.
    const struct {
        uint64_t lastLoginAt, activeSeconds, interval, expected;
    } cases[] = {
        {0, 0, 77, 77},         {now - 600, 0, 77, 600}, {now - 599, 0, 77, 77},
        {now - 599, 0, 0, 599}, {now + 1, 0, 77, 0},     {0, (now / 1000) - 5, 77, 5000 + (now % 1000)},
    };
    for (const auto& test : cases) {
        app.Common().LastLoginAt = test.lastLoginAt;
        app.Common().ActiveData.ActiveTimeLast = test.activeSeconds;
        app.Common().LastLoginInterval = test.interval;
        app.Store().SaveToLocal(true);
        app.Restart();
        EXPECT_EQ(app.Common().LastLoginAt, now);
        EXPECT_EQ(app.Common().LastLoginInterval, test.expected) << &test - cases;
    }
}

TEST(ProfileHub, TheCountryMarkYieldsToTheGame) {
    PlayerDevice app;
    app.Store().UpdateCountryEx();
    EXPECT_EQ(app.Common().CountryEx.Get(), "");

    // The mark is filled in from the device's country during the restart, without a call from the
    // test.
    app.android->country = "CN";
    app.Store().SaveToLocal(true);
    app.Restart();
    EXPECT_EQ(app.Common().CountryEx.Get(), "CN");

    app.Common().CountryEx = "G";
    app.Store().UpdateCountryEx();
    EXPECT_EQ(app.Common().CountryEx.Get(), "G");
}

TEST(ProfileHub, RefreshesTheDeviceFactsEverMoreRarelyAndAnnouncesANewBuild) {
    PlayerDevice app;
    std::vector<int> seconds;
    for (int step = 1; step <= 4 * 200; ++step) {
        // Cleared before each step, so that finding it filled in again gives away the step in
        // which a refresh ran.
        app.Common().Platform = 0;
        app.Step(0.25);
        // Whole-number division turns quarter-second steps into seconds: steps 4 to 7 all count as
        // second 1.
        if (app.Common().Platform == 3) seconds.push_back(step / 4);
    }
    // The gaps are 2, 4, 9, 16, 32, 64 and 65 seconds, so they roughly double and then level off.
    // Had they gone on doubling, there would be no entry at 193.
    EXPECT_EQ(seconds, (std::vector{1, 3, 7, 16, 32, 64, 128, 193}));
    EXPECT_EQ(app.Common().DeviceModel.Get(), "Test Phone");
    EXPECT_EQ(app.Common().DeviceMemory.Get(), "6144");
    EXPECT_EQ(app.TakeEvents(), Texts{});

    app.android->versionCode = 101;
    app.Restart();
    // Four seconds are enough for the early refreshes at seconds 1 and 3, one of which notices the
    // new build.
    app.RunFor(4);
    EXPECT_EQ(app.TakeEvents(), Texts{"EventNativeVersionChanged 100 101"});
}

TEST(ProfileHub, CountsPurchasesInCents) {
    PlayerDevice app;
    const uint64_t first = UtilsTime::TimeMilliseconds();
    Buy("0.99");
    // Moves the clock on, so that the first and the last payment get different times.
    app.Step();
    Buy("4.99");
    // Comes to 12.5 cents, of which 12 are counted.
    Buy("0.125");
    // None of these seven is a usable amount. Each adds one report and leaves the totals alone;
    // 30000000 is a proper number but too large to be taken.
    for (const char* price : {"", "free", "-0.99", "nan", "inf", "30000000", "1e50"}) Buy(price);

    // An event gives the total before the purchase, the amount added and the highest single
    // purchase. The third therefore starts from 99 + 499 = 598 and keeps 499 as the maximum.
    EXPECT_EQ(app.TakeEvents(), (Texts{"EventOnRevenueChange 0+99 max 99", "EventOnRevenueChange 99+499 max 499",
                                       "EventOnRevenueChange 598+12 max 499"}));
    EXPECT_EQ(app.reports.size(), 7U);
    // One step has to be enough to store the purchases, as the kill follows at once.
    app.Step();
    app.Restart();
    const ProfilePaymentData& payments = app.Common().ActiveData;
    EXPECT_EQ(payments.PaidCount, 3U);
    EXPECT_EQ(payments.PaidTotal, 610U);
    EXPECT_EQ(payments.ActivePaid, 610U);
    EXPECT_EQ(payments.PaidTimeFirst, first);
    EXPECT_GT(payments.PaidTimeLast, first);
}

}  // namespace
}  // namespace MirelSDK::Profile
