/*
 * Signs a simulated device in to a sandbox server and follows the account through its states:
 * signed out, locked while a request is in flight, signed in, or with an expired access token. The
 * tests set up the server's next answers as faults, then step frames or run the clock and read the
 * state, the stored tokens and the counts of requests. Restarts show what survives a launch, since
 * the state is then rebuilt from the stored tokens.
 */
#include <gtest/gtest.h>

#include "platform/base/format.h"
#include "platform/device/preferences.h"
#include "proto/account.pb.h"
#include "sdk/codec/utils_sha256.h"
#include "sdk/core/utils_time.h"
#include "sdk/server/https_msg_hub.h"
#include "sdk/server/utils_app_update.h"
#include "tests/sdk/profile/player_device.h"

namespace MirelSDK {
namespace {

using enum LoginState;
using Mirel::Sandbox::Fault;
using Protocol::SignInRequest;
using Protocol::SignInResponse;

struct Passport : testing::Test {
    // The fault must be set before the request it is meant for is sent. It is used up by that
    // request, and later ones get the server's normal answer.
    void Refuse(const char* request, ErrorCode code) const {
        app.Server().Inject({.request = request, .kind = Fault::Code, .code = code});
    }
    void AnswerSignInWith(const SignInResponse& response) const {
        app.Server().Inject({.request = "SignInRequest",
                             .kind = Fault::Code,
                             .code = ErrorCode::Success,
                             .response = response.SerializeAsString()});
        // The answer is made up, so the requests that follow a sign-in are refused to keep the
        // server's own data out of the test. That does not undo the sign-in: SignIn returns false
        // while IsLogin is true.
        Refuse("TickRequest", ErrorCode::DbError);
        Refuse("GetUserDataRequest", ErrorCode::DbError);
    }
    void HaveHeartBeatRefused(ErrorCode code) {
        // Lets earlier traffic settle first, so that the refusal meets the heartbeat sent here and
        // not another tick.
        app.StepFrames(6);
        Refuse("TickRequest", code);
        HttpsMsgHub::Instance().SendHeartBeat();
        app.StepFrames(20);
    }
    int SignIns() const { return app.Server().Count("SignInRequest"); }

    PlayerDevice app;
};

TEST_F(Passport, SignsInAsTheDeviceOnceAndStaysSignedInAcrossLaunches) {
    app.Common().FirebaseInstanceId = "push-token";
    std::vector<bool> answers;
    // The second call comes while the first is in flight and is refused at once, so its false is
    // heard before the first one's true.
    for (int call = 0; call < 2; ++call) app.Account().Login([&](bool ok) { answers.push_back(ok); }, nullptr, "test");
    EXPECT_EQ(app.Account().LoginState(), Locked);
    app.StepFrames(20);
    EXPECT_EQ(answers, (std::vector{false, true}));

    const auto request = app.Server().Last<SignInRequest>();
    EXPECT_EQ(request->device_id(), "test-device");
    EXPECT_EQ(request->check_secret(), UtilsSha256::ToSHA256("test-devicetest-api-secret"));
    EXPECT_EQ(request->platform_type(), common::GOOGLE);
    EXPECT_EQ(request->firebase_id(), "push-token");
    EXPECT_EQ(app.Store().PlayerId(), app.Server().Players().at(0).id);
    EXPECT_EQ(app.Stored("mirel-d1"), app.Account().AccessToken());

    app.Restart();
    EXPECT_TRUE(app.SignIn());
    app.StepFrames(6);
    EXPECT_EQ(SignIns(), 1);
    EXPECT_EQ(app.Server().Count("GetUserDataRequest"), 1);
    // One tick for each launch. The stored token spares the second launch both a new sign-in and
    // another fetch of the save.
    EXPECT_EQ(app.Server().Count("TickRequest"), 2);

    app.Account().Init();
    EXPECT_EQ(app.Account().LoginState(), NoLogin);
    EXPECT_FALSE(Preferences::Current().HasKey("mirel-d2"));
}

TEST_F(Passport, StartsInTheStateThatTheStoredTokensAllow) {
    // The two times try the border: a token that expires at the present millisecond is already
    // expired, and one that has a millisecond left is valid.
    const std::string now = ToText(UtilsTime::TimeMilliseconds());
    const std::string later = ToText(UtilsTime::TimeMilliseconds() + 1);
    const struct {
        const char *access, *refresh, *expiry;
        LoginState expected;
    } cases[] = {
        {"plain.a", "plain.r", later.c_str(), HasLogin},
        {"plain.a", nullptr, nullptr, HasLogin},
        {"plain.a", "plain.r", now.c_str(), AccessTokenExpired},
        {"plain.a", "plain.r", "soon", AccessTokenExpired},
        {"plain.a", "", now.c_str(), NoLogin},
        {"", nullptr, later.c_str(), NoLogin},
    };
    for (const auto& test : cases) {
        Preferences& preferences = Preferences::Current();
        for (const auto& [key, text] :
             {std::pair{"mirel-d1", test.access}, {"mirel-d2", test.refresh}, {"mirel-d3", test.expiry}}) {
            // Null removes the key and an empty text is stored as such. An expired access token
            // with an empty refresh token leaves no login, a missing expiry counts as valid, and
            // one that is no number counts as expired.
            text ? preferences.SetString(key, text) : preferences.DeleteKey(key);
        }
        preferences.Flush();
        app.Restart();
        EXPECT_EQ(app.Account().LoginState(), test.expected) << &test - cases;
        EXPECT_EQ(app.Account().AccessToken(), test.access);
    }
}

TEST_F(Passport, TheAnswerFillsTheCommonRecordAndSetsTheClockAfterTheExpiry) {
    app.Common().FacebookName = "Kept";
    app.Common().FacebookId = "replaced";
    app.Common().Region = "kept";
    SignInResponse response;
    response.set_player_id(42);
    response.set_fb_id("fb");
    response.set_expire(60'000);
    response.set_server_ts(5'000'000);
    response.mutable_region_info()->set_iso_code("CN");
    response.mutable_region_info()->set_region_code("BJ");
    AnswerSignInWith(response);
    const uint64_t deviceTime = UtilsTime::TimeMilliseconds();

    EXPECT_FALSE(app.SignIn());
    EXPECT_TRUE(app.Account().IsLogin());
    const auto& common = app.Common();
    // The answer replaces the id, fills both countries from the iso code, and leaves the name it
    // does not carry. The region stays too, although the answer has a region code.
    EXPECT_EQ((Texts{common.FacebookId, common.FacebookName, common.Country, common.CountryEx, common.Region}),
              (Texts{"fb", "Kept", "CN", "CN", "kept"}));
    EXPECT_EQ(common.InstalledAt, 5'000'000U);
    EXPECT_EQ(UtilsTime::TimeSeconds(), 5000U);
    // The expiry is counted on the device's clock, before the server's time of 5,000,000 ms is
    // taken over. Counted afterwards it would be about 5,060,000, and the unsigned difference
    // would not be below 500.
    EXPECT_LT(std::stoull(Preferences::Current().GetString("mirel-d3")) - (deviceTime + 60'000), 500U);
}

TEST_F(Passport, AnAnswerWithoutTimeOrRegionLeavesBothAlone) {
    SignInResponse response;
    response.set_player_id(42);
    AnswerSignInWith(response);
    app.SignIn();
    EXPECT_EQ(app.Store().PlayerId(), 42U);
    EXPECT_EQ(app.Common().Country.Get(), "");
    EXPECT_FALSE(UtilsTime::TimeIsServer());
}

TEST_F(Passport, ATokenRefusedWhileASignInIsInFlightLeavesItInFlight) {
    app.Server().Inject({.request = "SignInRequest", .kind = Fault::Silence});
    Refuse("LoadConfigRequest", ErrorCode::TokenExpireError);
    app.Account().Login(nullptr, nullptr, "test");
    // Sends the request whose token is refused, while the silent server keeps the sign-in open.
    // The refusal must not reset the locked state.
    UtilsAppUpdate::SyncAppVersionUpdateInfo();
    app.StepFrames(10);
    EXPECT_EQ(app.Server().Count("LoadConfigRequest"), 1);
    EXPECT_EQ(app.Account().LoginState(), Locked);
}

TEST_F(Passport, TriesAgainEveryThirtySecondsButOnlyAfterAFirstLoginAndWhileOnline) {
    app.RunFor(40, 0.25);
    EXPECT_EQ(SignIns(), 0);
    Refuse("SignInRequest", ErrorCode::SigninDeviceError);
    EXPECT_FALSE(app.SignIn());
    // Stops a second short of the retry and then goes offline, so the thirty seconds pass with no
    // attempt. Back online, a few frames are enough because the retry is overdue.
    app.RunFor(29, 0.25);
    app.device->online = false;
    app.RunFor(10, 0.25);
    EXPECT_EQ(SignIns(), 1);

    app.device->online = true;
    app.StepFrames(10);
    EXPECT_TRUE(app.Account().IsLogin());
}

TEST_F(Passport, ARefusedAccessTokenIsRefreshedAndARefusedRefreshTokenSignsOut) {
    ASSERT_TRUE(app.SignIn());
    const std::string refreshToken = app.Stored("mirel-d2");
    const uint64_t installedAt = app.Common().InstalledAt;
    HaveHeartBeatRefused(ErrorCode::TokenExpireError);
    EXPECT_TRUE(app.Account().IsLogin());
    EXPECT_EQ(SignIns(), 2);
    EXPECT_EQ(app.Common().InstalledAt, installedAt);
    EXPECT_EQ(app.Server().Last<SignInRequest>()->refresh_token(), refreshToken);
    EXPECT_EQ(app.Server().Last<SignInRequest>()->check_secret(), "");

    // Set before the heartbeat is refused, because that refusal starts the sign-in with the
    // refresh token which this one must meet.
    Refuse("SignInRequest", ErrorCode::RefreshTokenExpireError);
    HaveHeartBeatRefused(ErrorCode::TokenExpireError);
    EXPECT_EQ(app.Account().LoginState(), NoLogin);
    for (const char* key : {"mirel-d1", "mirel-d2", "mirel-d3"}) EXPECT_FALSE(Preferences::Current().HasKey(key));
}

TEST_F(Passport, ARefusedAccessTokenWithNoRefreshTokenIsNotADeadEnd) {
    app.SetStored("mirel-d1", "unknown to the server");
    app.Restart();
    // Succeeds on the stored token alone; the server refuses it only in the frames that follow.
    // With nothing to refresh it the player is signed out, until the thirty-second retry signs in
    // again.
    EXPECT_TRUE(app.SignIn());
    app.StepFrames(6);
    EXPECT_EQ(app.Account().LoginState(), NoLogin);
    app.RunFor(33, 0.25);
    EXPECT_TRUE(app.Account().IsLogin());
}

TEST_F(Passport, ASignInElsewhereSavesAndStopsEverything) {
    ASSERT_TRUE(app.SignIn());
    app.TakeEvents();
    // Changed without a push or a save, so finding 8 after the restart shows that the sign-in
    // elsewhere made the device save.
    app.Player().Level = 8;
    HaveHeartBeatRefused(ErrorCode::SigninOtherDeviceError);
    EXPECT_EQ(app.TakeEvents(), Texts{"EventSignInOtherDevice"});
    // Longer than the thirty-second retry, which must stay off now, or the two devices would keep
    // signing each other out.
    app.RunFor(40, 0.25);
    EXPECT_EQ(SignIns(), 1);

    app.Restart();
    EXPECT_EQ(app.Account().LoginState(), NoLogin);
    EXPECT_EQ(app.Player().Level, 8);
}

TEST_F(Passport, CountsActiveAndRegisteredDays) {
    constexpr uint64_t Day = 86'400'000;
    app.Common().InstalledAt = 20'000 * Day;
    const auto countOn = [&](uint64_t day) {
        UtilsTime::SyncServerTime(day * Day);
        app.RunFor(25.25, 0.25);
        const auto& days = app.Common().ActiveData;
        return Format("{0} active, {1} in a row, {2} registered", days.ActiveDaysTotal.Get(),
                      days.ActiveDaysContinuous.Get(), days.RegisterDaysTotal.Get());
    };
    EXPECT_EQ(countOn(20'000), "1 active, 1 in a row, 1 registered");
    EXPECT_EQ(countOn(20'001), "2 active, 2 in a row, 2 registered");
    EXPECT_EQ(countOn(20'001), "2 active, 2 in a row, 2 registered");
    // Three days were missed, so the row starts again at 1, while the registered days count from
    // the installation: 20,004 - 20,000 + 1 = 5.
    EXPECT_EQ(countOn(20'004), "3 active, 1 in a row, 5 registered");
    // A day before the last one counted changes none of the three numbers.
    EXPECT_EQ(countOn(19'000), "3 active, 1 in a row, 5 registered");
}

}  // namespace
}  // namespace MirelSDK
