/*
 * Binds Facebook and Apple accounts to a player, signs in with them and unbinds them, with
 * simulated providers and a sandbox server around a simulated device. The fixture's calls pass
 * shared callbacks that append to one list; stepping frames lets the replies arrive, and reading
 * the list empties it. Tests then compare the answers with the requests the server counted and
 * with what the device stored. Several tests first let a second device on the same server own the
 * Facebook account, so that a binding switches players, and check that one player's save versions
 * or choices are not applied to the other.
 */
#include <gmock/gmock.h>

#include "platform/device/preferences.h"
#include "sandbox/packages/courier.h"
#include "sandbox/packages/simulated_ad_mediation.h"
#include "sandbox/packages/simulated_sign_in.h"
#include "sdk/account/account_tokens.h"
#include "sdk/account/passport_facebook.h"
#include "sdk/core/project_config.h"
#include "sdk/protocol/messages.h"
#include "sdk/services/service_facebook.h"
#include "sdk/services/service_hub.h"
#include "tests/sdk/profile/player_device.h"
#include "tests/support/analytics_log.h"
#include "tests/support/facade_log.h"

namespace MirelSDK {
namespace {

using enum LoginState;
using Mirel::Sandbox::Fault;
using Protocol::SignInRequest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Takes the device as a parameter because some tests start the services on a second one too. The
// Apple option and the silent ads are set before Init, so the services start with both in place.
void StartServices(PlayerDevice& device) {
    device.GetEngine();
    device.packages.adMediation->silent = true;
    ProjectConfig::Instance().iOSAddSignInWithApple = true;
    ServiceHub::Instance().Init();
}

// The callbacks capture the fixture and write to the same list, so it shows which of them ran and
// in what order. An operation that has not answered yet leaves the list empty, which tests check
// as well.
struct OutsideAccounts : testing::Test {
    using Binding = void (PassportHub::*)(const Callback<bool>&, const Action&);

    void Start(bool onAndroid = true) {
        app.device->facts.isAndroid = onAndroid;
        StartServices(app);
    }

    // Every callback that ran: "true", "false" or "cancelled".
    Texts Answers() {
        // Replies come while frames are stepped, so a call is judged only after thirty of them.
        // The exchange empties the list, and the next reading holds just the callbacks that ran
        // since; answers not read here turn up in a later reading.
        app.StepFrames(30);
        return std::exchange(answers, {});
    }
    // The member pointer lets the same steps serve BindFacebook and BindApple, which share a
    // signature.
    Texts Bind(Binding binding) {
        (app.Account().*binding)(answer, cancel);
        return Answers();
    }
    Texts Login() {
        app.Account().Login(answer, cancel, "test");
        return Answers();
    }

    // Leaves a player who is bound to Facebook, signed out of the server and logged out of the service.
    void BindFacebookAndSignOut() {
        Start();
        ASSERT_TRUE(app.SignIn());
        ASSERT_THAT(Bind(&PassportHub::BindFacebook), ElementsAre("true"));
        // The order leaves the binding itself in place: the service forgets its token and Init
        // puts the account back to signed out, but the player still counts as bound, so the next
        // Login turns to Facebook first.
        ServiceHub::Instance().ServiceFacebook->Logout();
        app.Account().Init();
    }

    // Answers the id of the player who owns the Facebook account.
    uint64_t FacebookPlayerOfAnotherDevice() {
        // A different unique id makes the server see another player, while the shared server lets
        // the first device meet that player's account later. Callers run this before Start, so the
        // second device is gone again by the time this one starts its services.
        PlayerDevice other;
        other.device->facts.uniqueId = "other-device";
        other.network->server = app.network->server;
        StartServices(other);
        other.Account().BindFacebook(answer, cancel);  // Signed out, so this is a sign-in.
        other.StepFrames(30);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre("true"));
        EXPECT_EQ(app.Server().Count("LinkFBRequest"), 0);
        return other.Store().PlayerId();
    }

    // Tests compare the server's document with this exact text, so a push that replaced the
    // owner's save shows at once.
    static constexpr auto OwnersSave = R"({"ProfilePlayerInfo":{"_Level":7}})";
    void PutSave(uint64_t player, uint64_t version) {
        app.Server().EditPlayer(player,
                                [&](Mirel::Sandbox::Player& edited) { edited.profile = {{OwnersSave, version}}; });
    }
    // An id the server does not know gives an empty text, which differs from OwnersSave.
    std::string SaveOf(uint64_t player) const {
        for (const auto& known : app.Server().Players()) {
            if (known.id == player) return known.profile.value().document;
        }
        return "";
    }
    // Leaves this device's own player signed in, and agreeing with the server on version 100.
    void SignInAtVersion100() {
        Start();
        ASSERT_TRUE(app.SignIn());
        // The fixed 100 is what the tests measure against: they put saves of version 100, 101 or
        // 120 on the server to be level with this device or ahead of it. The events are taken at
        // the end so that a test sees only its own.
        app.Store().SetLocalVersion(100);
        app.Push();
        ASSERT_EQ(app.StoredVersions(), (PlayerDevice::Versions{100, 100, 100}));
        app.TakeEvents();
    }

    int SignIns() const { return app.Server().Count("SignInRequest"); }
    // Dereferences the result, so at least one sign-in must have reached the server.
    SignInRequest LastSignIn() const { return *app.Server().Last<SignInRequest>(); }
    Mirel::Sandbox::SimulatedFacebook& Facebook() const { return *app.packages.facebook; }

    PlayerDevice app;
    Texts answers;
    Callback<bool> answer = [this](bool ok) { answers.emplace_back(ok ? "true" : "false"); };
    Action cancel = [this] { answers.emplace_back("cancelled"); };
    PassportHub::UnBindCallback unbound = [this](bool ok, const std::string& text) {
        answers.push_back(ok ? "true" : "false: " + text);
    };
};

TEST_F(OutsideAccounts, FacebookIsBoundOnceAndUnboundWithoutTheServer) {
    Start();
    ASSERT_TRUE(app.SignIn());
    TakeAnalytics(app);
    // Set before the binding to show that it keeps a name already there: the analytics line below
    // carries "Kept" beside the new id and email.
    app.Common().FacebookName = "Kept";
    EXPECT_THAT(Bind(&PassportHub::BindFacebook), ElementsAre("true"));
    EXPECT_THAT(Facebook().token->permissions, ElementsAre("public_profile", "email"));
    EXPECT_EQ(app.Server().Players().at(0).facebookId, "fb-player");
    EXPECT_THAT(
        TakeAnalyticsLines(app, "ThinkingAnalytics"),
        testing::IsSupersetOf(
            {R"(ThinkingAnalytics user_set {"facebook_id":"fb-player","facebook_email":"fb-player@facebook.test",)"
             R"("facebook_name":"Kept"})",
             "ThinkingAnalytics event LinkFBOk"}));
    // A second binding answers success without asking the server again, so the count of link
    // requests stays at one.
    EXPECT_THAT(Bind(&PassportHub::BindFacebook), ElementsAre("true"));
    EXPECT_EQ(app.Server().Count("LinkFBRequest"), 1);

    // Drops the lines of the binding, because the next check wants the unbinding's line to be the
    // only one.
    TakeAnalytics(app);
    app.Account().UnBindFacebook(unbound);
    EXPECT_THAT(TakeAnalyticsLines(app),
                ElementsAre(R"(ThinkingAnalytics user_set {"facebook_id":"","facebook_email":"","facebook_name":""})"));
    EXPECT_THAT(Answers(), ElementsAre("true"));
    EXPECT_FALSE(Facebook().token);
    EXPECT_FALSE(PassportFacebook::Instance().IsBind());
    // Unbinding is local: the token and the binding are gone from the device, while the server's
    // record still names the account.
    EXPECT_EQ(app.Server().Players().at(0).facebookId, "fb-player");
}

TEST_F(OutsideAccounts, ABindingWhileTheDeviceSignsInIsRefused) {
    Start();
    app.network->latencySeconds = 1;
    app.Account().Login(answer, cancel, "test");
    // With a second of latency the sign-in is still open when Bind has stepped its frames, so the
    // one answer heard is the binding's refusal. The sign-in's own answer follows in the four
    // seconds below, and the single request shows that the binding started no other.
    EXPECT_THAT(Bind(&PassportHub::BindFacebook), ElementsAre("false"));
    app.RunFor(4);
    EXPECT_THAT(Answers(), ElementsAre("true"));
    EXPECT_EQ(SignIns(), 1);
    EXPECT_EQ(app.Common().FacebookId.Get(), "");
}

TEST_F(OutsideAccounts, AppleIsBoundAndSignsInWithItsTokenAndCodeWhichNoLogShows) {
    Start(false);
    const Mirel::Testing::FacadeLog log;
    app.packages.apple->credential.appleId->identityToken = "apple-player:signature";
    ASSERT_TRUE(app.SignIn());
    EXPECT_THAT(Bind(&PassportHub::BindApple), ElementsAre("true"));
    EXPECT_EQ(app.Server().Last<Protocol::LinkAppleRequest>()->apple_auth_code(), "sandbox-code");
    EXPECT_EQ(app.Common().AppleEmail.Get(), "apple-player@apple.test");
    EXPECT_THAT(TakeEventNames(app, "ThinkingAnalytics"), Contains("LinkAppleOk"));

    // Signs the player out, so that the next Login must send a credential. The empty check_secret
    // below shows that it went by Apple and not as the device.
    app.Account().Init();
    EXPECT_THAT(Login(), ElementsAre("true"));
    EXPECT_EQ(LastSignIn().apple_token(), "apple-player:signature");
    EXPECT_EQ(LastSignIn().apple_auth_code(), "sandbox-code");
    EXPECT_EQ(LastSignIn().check_secret(), "");
    EXPECT_THAT(log.Lines(), Contains("[Login-Apple]GetToken 5"));
    EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("signature"))));

    app.Account().UnBindApple(unbound);
    EXPECT_EQ(app.Common().AppleAccountId.Get() + app.Common().AppleEmail.Get(), "");
    app.packages.apple->credential.appleId->authorizationCode.clear();
    // The first "true" belongs to the unbinding above, whose answer had not been read yet. The
    // "false" is the binding without an authorization code, which ends before any request: the
    // count of link requests stays at one.
    EXPECT_THAT(Bind(&PassportHub::BindApple), ElementsAre("true", "false"));
    EXPECT_EQ(app.Server().Count("LinkAppleRequest"), 1);
}

TEST_F(OutsideAccounts, ABindingThatIsCancelledOrRefusedChangesNothing) {
    Start();
    ASSERT_TRUE(app.SignIn());
    Facebook().cancelling = true;
    EXPECT_THAT(Bind(&PassportHub::BindFacebook), ElementsAre("cancelled"));
    // With no cancel callback to run, a cancellation is reported as a failure through the answer
    // callback, so the caller still hears an end.
    app.Account().BindFacebook(answer, nullptr);
    EXPECT_THAT(Answers(), ElementsAre("false"));

    Facebook().cancelling = false;
    // Here Facebook agrees and the server refuses. The id must not be stored, and the player stays
    // signed in from the first sign-in.
    app.Server().Inject({.request = "LinkFBRequest", .kind = Fault::Code, .code = ErrorCode::FacebookAuthError});
    EXPECT_THAT(Bind(&PassportHub::BindFacebook), ElementsAre("false"));
    EXPECT_EQ(app.Common().FacebookId.Get(), "");
    EXPECT_TRUE(app.Account().IsLogin());
    EXPECT_EQ(SignIns(), 1);
}

TEST_F(OutsideAccounts, BindingAnotherPlayersAccountSwitchesToThatPlayer) {
    const uint64_t owner = FacebookPlayerOfAnotherDevice();
    Start();
    ASSERT_TRUE(app.SignIn());
    ASSERT_NE(app.Store().PlayerId(), owner);

    app.Account().BindFacebook(answer, cancel);
    // Stops in the middle of the switch, when the sign-in as the owner is in flight. The former
    // player's refresh token must be gone by then, so that it cannot be used for the new player.
    ASSERT_TRUE(app.RunUntil([&] { return app.Account().LoginState() == Locked; }));
    EXPECT_FALSE(Preferences::Current().HasKey("mirel-d2"));
    EXPECT_THAT(Answers(), ElementsAre("true"));
    EXPECT_EQ(app.Store().PlayerId(), owner);
    EXPECT_EQ(app.Common().FacebookId.Get(), "fb-player");
}

TEST_F(OutsideAccounts, TheSaveOfThePlayerSwitchedToIsReplacedOnlyByChoiceWhateverItsVersion) {
    const uint64_t owner = FacebookPlayerOfAnotherDevice();
    // Both saves have version 100 on purpose: the numbers agree although they belong to different
    // players, so comparing versions alone would let the push overwrite the owner's save.
    PutSave(owner, 100);
    SignInAtVersion100();

    EXPECT_THAT(Bind(&PassportHub::BindFacebook), ElementsAre("true"));
    ASSERT_EQ(app.Store().PlayerId(), owner);
    for (int run = 0; run < 2; ++run) {  // Nothing of the choice is stored, so the next run asks again.
        ++app.Player().Level;
        app.Push();
        EXPECT_THAT(app.TakeEvents(), Contains("EventProfileConflict"));
        EXPECT_EQ(SaveOf(owner), OwnersSave);
        app.Restart();
    }

    app.Push();
    // Passing false keeps the device's copy, and only after that does a push replace the owner's
    // save. The push before it is needed to raise the conflict again after the restart.
    app.Store().ResolveProfileConflict(false);
    app.Push();
    EXPECT_NE(SaveOf(owner), OwnersSave);
}

TEST_F(OutsideAccounts, APushAnsweredAfterASwitchConfirmsNothingOfTheNewPlayersSave) {
    const uint64_t owner = FacebookPlayerOfAnotherDevice();
    // One version above the 100 this device agreed on, so that a late confirmation credited to the
    // wrong player could pass for agreement with the owner's save.
    PutSave(owner, 101);
    SignInAtVersion100();
    ++app.Player().Level;
    app.network->latencySeconds = 5;
    app.Push();  // Its answer comes after the switch.

    app.network->latencySeconds = 0;
    EXPECT_THAT(Bind(&PassportHub::BindFacebook), ElementsAre("true"));
    // The push keeps the five seconds it was sent with although the latency is now zero, so six
    // seconds are enough for its answer to arrive after the switch.
    app.RunFor(6);
    app.Restart();
    app.Push();
    EXPECT_EQ(SaveOf(owner), OwnersSave);
}

TEST_F(OutsideAccounts, AChoiceAboutTheFormerPlayersSaveDecidesNothingAfterASwitch) {
    const uint64_t owner = FacebookPlayerOfAnotherDevice();
    PutSave(owner, 120);
    SignInAtVersion100();
    // A choice about this device's own player's save is open when the switch comes.
    PutSave(app.Store().PlayerId(), 120);
    // Fetches the save again and finds version 120 on the server against the agreed 100, which
    // opens the conflict.
    app.Store().GetOrCreateProfile(nullptr);
    app.StepFrames(10);
    ASSERT_TRUE(app.Store().IsProfileConflict());

    // Makes the fetch of the owner's save fail, so the binding answers false although the player
    // has been switched. The choice made next was opened for the former player and must not permit
    // overwriting the owner's save: the push raises a conflict of its own.
    app.Server().Inject({.request = "GetUserDataRequest"});
    EXPECT_THAT(Bind(&PassportHub::BindFacebook), ElementsAre("false"));
    app.Store().ResolveProfileConflict(false);
    app.Push();
    EXPECT_THAT(app.TakeEvents(), Contains("EventProfileConflict"));
    EXPECT_EQ(SaveOf(owner), OwnersSave);
}

TEST_F(OutsideAccounts, AStoreFromBeforeTheVersionsNamedTheirPlayerKeepsThemForThatPlayer) {
    SignInAtVersion100();
    const uint64_t player = app.Store().PlayerId();
    // Without this key the stored versions name no player. They must still be credited to the same
    // player at the next sign-in, or the push below would raise a conflict.
    Preferences::Current().DeleteKey("sp-v-player");
    Preferences::Current().DeleteKey(AccountTokens::AccessTokenKey);  // So that the next login signs in afresh.
    Preferences::Current().Flush();
    app.Restart();
    ASSERT_TRUE(app.SignIn());
    ASSERT_EQ(SignIns(), 2);
    ASSERT_EQ(app.Store().PlayerId(), player);

    ++app.Player().Level;
    app.Push();
    EXPECT_THAT(app.TakeEvents(), Not(Contains("EventProfileConflict")));
    EXPECT_EQ(app.StoredVersions()[1], app.Store().LocalVersion());
}

// A store from before the versions named their player, whose document then comes to name another player or none.
// The next sign-in of the same player must find its versions still agreeing with the server.
struct OldStore : OutsideAccounts {
    // The order matters: the first sign-in after the key is deleted is the chance to tie the
    // versions to the player while the document still names that player. Only then does
    // rewriteDocument change the document, so the second sign-in cannot learn from it whose
    // versions these are.
    void ExpectVersionsKeptThrough(const Callback<uint64_t>& rewriteDocument) {
        SignInAtVersion100();
        const uint64_t player = app.Store().PlayerId();
        Preferences::Current().DeleteKey("sp-v-player");
        RestartSignedOut();
        ASSERT_TRUE(app.SignIn());

        rewriteDocument(player);
        RestartSignedOut();
        ASSERT_TRUE(app.SignIn());
        ++app.Player().Level;
        app.Push();
        EXPECT_THAT(app.TakeEvents(), Not(Contains("EventProfileConflict")));
        EXPECT_EQ(app.StoredVersions()[1], app.Store().LocalVersion());
    }

    void RestartSignedOut() {
        Preferences::Current().DeleteKey(AccountTokens::AccessTokenKey);  // So that the next login signs in afresh.
        // Flushed before the restart, so that the next launch finds the token gone.
        Preferences::Current().Flush();
        app.Restart();
    }
};

TEST_F(OldStore, KeepsItsVersionsAfterACopyFromAnotherAccountIsTaken) {
    ExpectVersionsKeptThrough([this](uint64_t player) {
        const std::string restored =
            R"({"ProfileCommon":{"baseData":{"playerId":555}},"ProfilePlayerInfo":{"_Level":7}})";
        app.Server().EditPlayer(player, [&](Mirel::Sandbox::Player& edited) { edited.profile = {{restored, 120}}; });
        app.Store().GetOrCreateProfile(nullptr);
        app.StepFrames(10);
        // Passing true takes the server's copy, whose document names player 555, so the store
        // reports 555 until the next sign-in although the account is unchanged. Version 120
        // against the agreed 100 is what opens the conflict.
        app.Store().ResolveProfileConflict(true);
        EXPECT_EQ(app.Store().PlayerId(), 555U);
    });
}

TEST_F(OldStore, KeepsItsVersionsAfterAFullReset) {
    ExpectVersionsKeptThrough([this](uint64_t) {
        app.Store().Clear(true);
        // Writes the emptied document out, so that the restart loads it and not the one from
        // before the reset.
        app.Store().SaveToLocal(true);
    });
}

TEST_F(OutsideAccounts, AProviderWithoutItsServiceAnswersFailure) {
    // Start is not called here, so no provider has its service. Unbinding must then fail and leave
    // the stored id alone, and Login must still succeed despite the request for a new token set
    // below.
    ASSERT_TRUE(app.SignIn());
    Preferences::Current().SetInt(PassportFacebook::TokenKeyReAuth, 1);
    app.Common().FacebookId = "kept";
    app.Account().UnBindFacebook(unbound);
    app.Account().UnBindApple(unbound);
    EXPECT_THAT(Answers(), ElementsAre("false: not supported", "false: not supported"));
    EXPECT_EQ(app.Common().FacebookId.Get(), "kept");
    EXPECT_THAT(Bind(&PassportHub::BindApple), ElementsAre("false"));
    EXPECT_THAT(Login(), ElementsAre("true"));
    PassportFacebook::Instance().Login(
        [&](auto&, auto&, const ServiceErrorInfo& error) { answer(!error.ErrorNumber); });
    EXPECT_THAT(Answers(), ElementsAre("false"));
}

TEST_F(OutsideAccounts, ABoundPlayerSignsInWithFacebookOrElseAsTheDevice) {
    BindFacebookAndSignOut();
    Facebook().cancelling = true;
    EXPECT_THAT(Login(), ElementsAre("cancelled"));
    EXPECT_EQ(SignIns(), 1);

    Facebook().cancelling = false;
    Facebook().failing = true;
    // A failure falls back to the device's sign-in, marked by a filled check_secret, while the
    // cancellation above ended the login without any request.
    EXPECT_THAT(Login(), ElementsAre("true"));
    EXPECT_NE(LastSignIn().check_secret(), "");

    Facebook().failing = false;
    // The fallback has signed the player in, so the account is reset before Facebook can be tried
    // again.
    app.Account().Init();
    EXPECT_THAT(Login(), ElementsAre("true"));
    EXPECT_EQ(LastSignIn().fb_token(), "fb-player");
    EXPECT_EQ(LastSignIn().check_secret(), "");
}

TEST_F(OutsideAccounts, AnExpiredFacebookTokenIsNoLogin) {
    Start();
    ASSERT_TRUE(app.SignIn());
    ASSERT_THAT(Bind(&PassportHub::BindFacebook), ElementsAre("true"));
    // Set to the very moment of expiry: the token already counts as expired then, not only
    // afterwards.
    app.clock->SetUtc(Facebook().token->expiresAt);
    EXPECT_FALSE(PassportFacebook::Instance().IsLogin());

    app.Account().Init();
    // A cancellation can be heard only if the login asks Facebook anew, so it proves that the
    // expired token was not used.
    Facebook().cancelling = true;
    EXPECT_THAT(Login(), ElementsAre("cancelled"));
    EXPECT_EQ(SignIns(), 1);
}

TEST_F(OutsideAccounts, ACallbackMayStartTheNextLogin) {
    BindFacebookAndSignOut();
    Facebook().cancelling = true;
    app.Account().Login(
        answer,
        [&] {
            // Runs inside the first login's callback, so that login must have let go of its state
            // before it calls back, or the second would be refused.
            Facebook().cancelling = false;
            app.Account().Login(answer, cancel, "again");
        },
        "test");
    EXPECT_THAT(Answers(), ElementsAre("true"));
}

TEST_F(OutsideAccounts, NoAutomaticSignInDisturbsOneThatWaitsForThePlayer) {
    BindFacebookAndSignOut();
    Facebook().silent = true;
    app.Account().Login(answer, cancel, "test");
    // A hundred seconds span several of the thirty-second retries. None may sign in while the
    // dialog is open, so the count stays at the one sign-in made before the binding.
    app.RunFor(100, 1);
    EXPECT_EQ(SignIns(), 1);

    Facebook().silent = false;
    ServiceHub::Instance().ServiceFacebook->Login({});  // The dialog ends at last.
    EXPECT_THAT(Answers(), ElementsAre("true"));
}

TEST_F(OutsideAccounts, TheTokenRefreshWaitsForASignInButNotForABinding) {
    BindFacebookAndSignOut();
    ASSERT_TRUE(app.SignIn());
    ServiceHub::Instance().ServiceFacebook->Logout();
    app.network->latencySeconds = 0.05;
    app.Account().OnAccessTokenExpire();
    EXPECT_THAT(Login(), ElementsAre("true"));
    EXPECT_EQ(LastSignIn().fb_token(), "fb-player");

    // Unbinding first makes the next binding open the dialog again, since a bound player would be
    // answered at once. The silent provider then leaves that binding open, and the token refresh
    // must finish beside it.
    app.Account().UnBindFacebook(nullptr);
    Facebook().silent = true;
    app.Account().OnAccessTokenExpire();
    EXPECT_THAT(Bind(&PassportHub::BindFacebook), IsEmpty());
    EXPECT_TRUE(app.Account().IsLogin());
}

TEST_F(OutsideAccounts, ALogoutEndsTheWaitForALoginWithNoToken) {
    Start();
    ASSERT_TRUE(app.SignIn());
    Facebook().silent = true;
    app.Account().BindFacebook(answer, cancel);
    // The silent provider left the binding waiting; the logout ends it as a failure, not as a
    // cancellation.
    ServiceHub::Instance().ServiceFacebook->Logout();
    EXPECT_THAT(Answers(), ElementsAre("false"));
}

TEST_F(OutsideAccounts, ARequestForANewFacebookTokenStandsUntilItIsMet) {
    BindFacebookAndSignOut();
    ASSERT_TRUE(app.SignIn());
    const auto reAuthEvents = [&] {
        Texts names = TakeEventNames(app, "ThinkingAnalytics");
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("Facebook"); });
        return names;
    };
    Preferences::Current().SetInt("FBAccessTokenReauth", 1);
    Facebook().cancelling = true;
    // Cancelling fails this login but does not sign the player out, and the request for a new
    // token stays stored, so the next login asks again.
    EXPECT_THAT(Login(), ElementsAre("false"));
    EXPECT_TRUE(app.Account().IsLogin());
    EXPECT_THAT(reAuthEvents(), ElementsAre("FacebookReAuthPop", "FacebookReAuthFailure"));

    Facebook().cancelling = false;
    EXPECT_THAT(Login(), ElementsAre("true"));
    EXPECT_THAT(reAuthEvents(), ElementsAre("FacebookReAuthPop", "FacebookReAuthSuccess"));
    // One sign-in came before the binding, one after the reset and one with the new token; the
    // cancelled attempt sent none.
    EXPECT_EQ(SignIns(), 3);

    EXPECT_THAT(Login(), ElementsAre("true"));
    EXPECT_THAT(reAuthEvents(), IsEmpty());
    EXPECT_EQ(SignIns(), 3);
}

using OutsideAccountThreads = OutsideAccounts;

TEST_F(OutsideAccountThreads, ABindingEndsOnTheMainThreadWhereverFacebookAnswers) {
    app.packages.courier->UseThread();
    Start();
    ASSERT_TRUE(app.SignIn());
    // A default id equals that of no running thread, so the check below also fails if the callback
    // never ran.
    std::thread::id heardOn;
    app.Account().BindFacebook([&](bool) { heardOn = std::this_thread::get_id(); }, cancel);
    app.Step();
    app.packages.courier->WaitUntilIdle();
    // Facebook has answered on the courier's thread by now, yet the login stays pending until the
    // main thread steps its frames.
    EXPECT_TRUE(PassportFacebook::Instance().IsPending());
    app.StepFrames(30);
    EXPECT_EQ(heardOn, std::this_thread::get_id());
    EXPECT_EQ(app.Common().FacebookId.Get(), "fb-player");
}

}  // namespace
}  // namespace MirelSDK
