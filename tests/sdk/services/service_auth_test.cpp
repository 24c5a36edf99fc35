/*
 * Checks Facebook and Apple logins by the event that ends each operation, along with the tokens,
 * permissions and stored user they leave behind. Outcome registers a listener, runs the operation,
 * lets it settle and returns what was heard as one text, so a test can compare number, code and
 * message together. The flags of the simulated packages stay set until a test resets them, which
 * makes the order of the steps part of each test.
 */
#include "platform/device/preferences.h"
#include "sandbox/packages/simulated_sign_in.h"
#include "sdk/core/project_config.h"
#include "sdk/services/service_apple.h"
#include "sdk/services/service_facebook.h"
#include "tests/sdk/services/services_fixture.h"

namespace MirelSDK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LoginServices : ServicesFixture {
    // What `event` is raised with after `operation`: the error's number, its code and its message.
    std::string Outcome(IServiceAuth::UserLoginEvent& event, const Action& operation) {
        // Text is appended, so an event raised twice would show up as a doubled result, and one
        // never raised as an empty text. Trim takes off the blank that an empty message leaves: "0
        // 0 " becomes "0 0".
        std::string heard;
        event.Add([&](auto&, auto&, const ServiceErrorInfo& error) {
            heard += Format("{0} {1} {2}", error.ErrorNumber, error.ErrorCode, error.ErrorMessage);
        });
        operation();
        Settle();
        // The listener refers to a local variable and must be gone before this method returns.
        event.Clear();
        return std::string(Trim(heard));
    }
    std::string Login(IServiceAuth& service, const std::vector<int>& permissions = {}) {
        return Outcome(service.OnLoginOver, [&] { service.Login(permissions); });
    }

    static ServiceFacebook& Facebook() { return *Hub().ServiceFacebook; }
    Mirel::Sandbox::SimulatedFacebook& Package() const { return *app.packages.facebook; }
};

TEST_F(LoginServices, FacebookIsAskedForThePermissionsThatTheCodesStandFor) {
    Start();
    EXPECT_EQ(Login(Facebook(), {2, 4}), "0 0");
    EXPECT_EQ(Package().lastAccess, FacebookPackage::Access::Read);
    // The codes 2 and 4 stand for email and user_friends. The basic public_profile, code 1, is
    // granted without being asked for.
    EXPECT_THAT(Package().token->permissions, ElementsAre("public_profile", "email", "user_friends"));
    EXPECT_THAT(Facebook().GetUserInfo()->Permissions, ElementsAre(1, 2, 4));

    EXPECT_EQ(Outcome(Facebook().OnRefreshUserInfoOver, [] { Facebook().RefreshUserInfo(); }), "0 0");
    EXPECT_EQ(Outcome(Facebook().OnChangePermissionOver, [] { Facebook().ChangePermission({3}); }), "0 0");
    EXPECT_EQ(Package().lastAccess, FacebookPackage::Access::Publish);
    // The new permission replaces the earlier ones instead of joining them: 2 and 4 are gone, 3 is
    // there, and 1 remains.
    EXPECT_THAT(Facebook().GetUserInfo()->Permissions, ElementsAre(1, 3));
    EXPECT_EQ(Facebook().GetUserInfo()->Name, "Sandbox Player");
}

TEST_F(LoginServices, AFacebookTokenSavesTheDialogUntilTheInstantItExpires) {
    Start();
    // A dialog would now end in a cancellation, so a login that succeeds proves that the token was
    // used and no dialog was needed.
    Package().cancelling = true;
    Package().token = {"text", "user", {}, app.clock->UtcNow() + std::chrono::seconds(1)};
    EXPECT_EQ(Login(Facebook()), "0 0");
    EXPECT_TRUE(Facebook().CheckLoggedIn());
    // The clock is set to the very instant of expiry, where the token already counts as expired.
    // The next login needs the dialog and is cancelled.
    app.clock->SetUtc(Package().token->expiresAt);
    EXPECT_FALSE(Facebook().CheckLoggedIn());
    EXPECT_EQ(Login(Facebook()), "3 0 user canceled");
}

TEST_F(LoginServices, EveryFacebookOperationEndsInItsEventHoweverItFails) {
    Start();
    const auto reAuth = [&] { return Outcome(Facebook().OnReAuthAccessTokenOver, [] { Facebook().ReAuthToken({}); }); };
    const auto change = [&] {
        return Outcome(Facebook().OnChangePermissionOver, [] { Facebook().ChangePermission({}); });
    };
    const auto refresh = [&] {
        return Outcome(Facebook().OnRefreshUserInfoOver, [] { Facebook().RefreshUserInfo(); });
    };

    Package().failing = true;
    // The braces run the four operations from left to right, and the right side is a list of four
    // equal texts, one for each.
    EXPECT_EQ((Texts{Login(Facebook()), reAuth(), change(), refresh()}),
              Texts(4, "8 -1 Facebook could not be reached"));
    // The failing flag is still on, so error 3 in place of 8 shows that a cancellation takes
    // precedence.
    Package().cancelling = true;
    EXPECT_THAT((Texts{reAuth(), change(), refresh()}),
                ElementsAre("3 0 ReAuthCallback user canceled", "3 0 user canceled", "3 0 canceled"));
    Package().losesResult = true;
    EXPECT_THAT((Texts{Login(Facebook()), reAuth(), change()}), testing::Each(testing::StartsWith("5 0 ")));
    // No login has succeeded in this test, so with every flag off the two operations are refused
    // for want of a login.
    Package().failing = Package().cancelling = Package().losesResult = false;
    EXPECT_EQ((Texts{refresh(), change()}), Texts(2, "10 0 should login first"));
    EXPECT_FALSE(Facebook().CheckLoggedIn());
}

TEST_F(LoginServices, FacebookTakesAdClicksOnlyOnceItHasStarted) {
    Start();
    Facebook().TrackAdEvent(AdType::Interstitial, AdEventType::Click);
    EXPECT_THAT(Told(), IsEmpty());
    Facebook().Start();
    Settle();
    // A banner click leaves no line even after the start; the interstitial click is the one that
    // is reported.
    Facebook().TrackAdEvent(AdType::Banner, AdEventType::Click);
    Facebook().TrackAdEvent(AdType::Interstitial, AdEventType::Click);
    EXPECT_THAT(Told("Facebook"), ElementsAre("start", R"(event AdClick {"ad_type":"interstitial"})"));
}

TEST_F(LoginServices, AppleRemembersItsUserUntilTheCredentialIsGone) {
    app.device->facts.isAndroid = false;
    const auto launch = [&](AppleCredentialState state) {
        // Flushing first lets the stored user outlast the restart. The setting and the credential
        // state come after the restart and before Start, so that the new launch sees them.
        Preferences::Current().Flush();
        app.Restart();
        ProjectConfig::Instance().iOSAddSignInWithApple = true;
        app.packages.apple->credentialState = state;
        Start();
        return Preferences::Current().GetString("UIKApple");
    };
    launch(AppleCredentialState::Authorized);
    EXPECT_EQ(Login(*Hub().ServiceApple), "0 0");
    app.packages.apple->failing = true;
    EXPECT_EQ(Login(*Hub().ServiceApple), "5 0 Apple could not be reached");
    app.packages.apple->cancelling = true;
    EXPECT_EQ(Login(*Hub().ServiceApple), "3 0 The player cancelled");

    // The failed and the cancelled login above have not erased the stored user, and neither does a
    // transferred credential. A revoked one does.
    EXPECT_EQ(launch(AppleCredentialState::Transferred), "apple-player");
    EXPECT_EQ(launch(AppleCredentialState::Revoked), "");
}

}  // namespace
}  // namespace MirelSDK
