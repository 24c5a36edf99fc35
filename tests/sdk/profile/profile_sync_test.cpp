/*
 * Follows the versions on which the device and the server agree, through lost answers, conflicts,
 * forced copies and failures. Each test starts with both sides at version 100, and a change raises
 * the local version by one, so the expected numbers can be counted from the calls to Play.
 * Disturbances come from injected faults or from a copy placed on the server as if another device
 * had pushed it. The stored versions, the recorded events and the server's copy then show what the
 * store made of it.
 */
#include <gtest/gtest.h>

#include "platform/device/preferences.h"
#include "proto/profile.pb.h"
#include "sdk/profile/local_profile.h"
#include "tests/sdk/profile/player_device.h"

namespace MirelSDK::Profile {
namespace {

using Mirel::Sandbox::Fault;
using Versions = PlayerDevice::Versions;

constexpr auto PushRequest = "UpdateUserDataRequest";
constexpr auto OtherDocument = R"({"ProfilePlayerInfo":{"_Level":99}})";

// A signed-in device that agrees with the server on version 100, and will change nothing by itself for a while.
struct ServerSync : testing::Test {
    ServerSync() {
        EXPECT_TRUE(app.SignIn());
        // Long enough for the device refreshes at seconds 1 and 3, so that their changes come
        // before the version is set to 100.
        app.RunFor(4);
        app.Store().SetLocalVersion(100);
        app.Push();
        EXPECT_EQ(app.TakeEvents(), (Texts{"EventSignIn", "EventProfileCreated"}));
        EXPECT_EQ(app.StoredVersions(), (Versions{100, 100, 100}));
    }

    // Each increment is a change of its own: Play(3) leads from version 100 to 103.
    void Play(int changes) {
        while (changes-- > 0) ++app.Player().Level;
    }
    // Changes the server's copy without the device hearing of it; an empty value removes the copy.
    void PutOnServer(std::optional<Mirel::Sandbox::Player::Profile> copy) {
        app.Server().EditPlayer(app.Store().PlayerId(), [&](Mirel::Sandbox::Player& player) { player.profile = copy; });
    }
    Mirel::Sandbox::Player::Profile OnServer() const { return app.Server().Players().at(0).profile.value(); }
    // True says that the request was answered, not that the copy was taken: it is also the result
    // when a conflict opens or the copy cannot be read.
    std::optional<bool> Fetch() {
        std::optional<bool> result;
        app.Store().GetOrCreateProfile([&](bool success) { result = success; });
        EXPECT_TRUE(app.RunUntil([&] { return result.has_value(); }));
        return result;
    }

    PlayerDevice app;
};

TEST_F(ServerSync, PushesEveryThirtySecondsWhileThereIsANetwork) {
    Play(1);
    app.RunFor(29, 0.25);
    EXPECT_EQ(OnServer().version, 100U);
    // The push falls due at second 30, within this stretch without a network, and has to wait.
    app.device->online = false;
    app.RunFor(5, 0.25);
    EXPECT_EQ(OnServer().version, 100U);

    app.device->online = true;
    // The overdue push goes out within a few frames, without another thirty seconds.
    app.StepFrames(6);
    EXPECT_EQ(OnServer().version, app.Store().LocalVersion());
    // The pushed document writes its nulls out, unlike the one stored on the device.
    EXPECT_NE(OnServer().document.find(R"("ProfilePlayerInfo":{"_Name":null,"_Level":1,)"), std::string::npos);
}

TEST_F(ServerSync, APushWhoseAnswerWasLostIsRecognisedEvenAfterAKill) {
    // A store written before there were digests has only the version to go by.
    for (const bool digestStored : {true, false}) {
        SCOPED_TRACE(digestStored ? "with its digest" : "without a digest");
        const uint64_t start = app.Store().LocalVersion();
        // The server takes the push, but the device never hears of it.
        app.Server().Inject({.request = PushRequest, .kind = Fault::LoseAnswer});
        Play(3);
        app.Push();
        // In the first round this is 103, 100, 103: the push of 103 is noted as outstanding while
        // 100 is still the last confirmed version.
        EXPECT_EQ(app.StoredVersions(), (Versions{start + 3, start, start + 3}));
        if (!digestStored) {
            Preferences::Current().DeleteKey(LocalProfile::MarkedPushKey);
            Preferences::Current().Flush();
        }

        app.Restart();
        Play(2);
        app.Push();
        // This push only finds out that the server's 103 is the device's own and confirms it. The
        // two later changes, up to 105, need the push after it.
        EXPECT_EQ(app.StoredVersions(), (Versions{start + 5, start + 3, start + 3}));
        app.Push();
        EXPECT_EQ(app.StoredVersions(), (Versions{start + 5, start + 5, start + 5}));
        EXPECT_EQ(app.TakeEvents(), Texts{});
    }
}

TEST_F(ServerSync, AServerStillAtTheConfirmedVersionGetsTheNextPushAfresh) {
    // Such an answer says that the push never landed; the sandbox server never gives it.
    Protocol::UpdateUserDataResponse answer;
    // Another document does not matter here, because the version in the answer is the one already
    // confirmed.
    answer.mutable_user_data()->set_detail_data(OtherDocument);
    answer.mutable_user_data()->set_remote_version(100);
    app.Server().Inject({.request = PushRequest,
                         .kind = Fault::Code,
                         .code = ErrorCode::DataConflictError,
                         .response = answer.SerializeAsString()});
    Play(3);
    app.Push();
    // The outstanding version falls back from 103 to 100, which leaves the way free for a push of
    // 105.
    EXPECT_EQ(app.StoredVersions(), (Versions{103, 100, 100}));
    Play(2);
    app.Push();
    EXPECT_EQ(app.StoredVersions(), (Versions{105, 105, 105}));
    EXPECT_EQ(app.TakeEvents(), Texts{});
}

TEST_F(ServerSync, APushAskedForWhileSignedOutGoesAsSoonAsTheDeviceIsSignedIn) {
    app.Account().Init();  // A second one signs out.
    Play(3);
    app.Push();
    // Nothing has been sent, or the outstanding version would have moved.
    EXPECT_EQ(app.StoredVersions()[2], 100U);
    EXPECT_TRUE(app.SignIn());
    // The test asks for no second push, so the request made while signed out must have been
    // remembered.
    app.StepFrames(6);
    EXPECT_EQ(OnServer().version, app.Store().LocalVersion());
}

TEST_F(ServerSync, APushThatArrivesTwiceIsNoConflict) {
    // The second arrival finds the server already at 103, with the very document it carries.
    app.Server().Inject({.request = PushRequest, .kind = Fault::Repeat});
    Play(3);
    app.Push();
    EXPECT_EQ(app.StoredVersions(), (Versions{103, 103, 103}));
    EXPECT_EQ(app.TakeEvents(), Texts{});
}

TEST_F(ServerSync, AnotherDeviceAtTheSameVersionIsAConflictEvenAfterAKill) {
    // Play(3) takes the device to 103 as well, so the version alone cannot tell the two copies
    // apart.
    PutOnServer({{OtherDocument, 103}});
    Play(3);
    for (int run = 0; run < 2; ++run) {
        app.Push();
        EXPECT_EQ(app.TakeEvents(), Texts{"EventProfileConflict"});
        // As long as the conflict is open, another push must leave the server's copy as it is.
        app.Push();
        EXPECT_EQ(OnServer().document, OtherDocument);
        app.Restart();
    }
}

TEST_F(ServerSync, AnotherDeviceAtTheVersionOfAPushThatNeverArrivedIsAConflict) {
    Play(3);
    // Unlike with a lost answer, the server never gets this push, although the device has noted
    // 103 as outstanding. The copy placed there next has the same version and must not be taken
    // for the device's own.
    app.Server().Inject({.request = PushRequest, .kind = Fault::Disconnect});
    app.Push();
    PutOnServer({{OtherDocument, 103}});
    app.Restart();
    app.Push();
    EXPECT_EQ(app.TakeEvents(), Texts{"EventProfileConflict"});
    EXPECT_EQ(OnServer().document, OtherDocument);
}

TEST_F(ServerSync, SavingPausesForTheChoiceAndTheDeviceCopyThenOvertakesTheServers) {
    PutOnServer({{OtherDocument, 120}});
    EXPECT_EQ(Fetch(), true);
    Play(1);
    app.RunFor(2);
    // Two seconds would be ample for a save, but none is made while the choice is open.
    EXPECT_EQ(app.StoredVersions(), (Versions{100, 100, 100}));

    app.Store().ResolveProfileConflict(false);
    EXPECT_EQ(app.TakeEvents(), (Texts{"EventProfileConflict", "EventProfileResolved device"}));
    // The device stands at 101, behind the server's 120, so its copy is raised to 121. Otherwise
    // the next push would not be newer than what the server holds.
    EXPECT_EQ(app.StoredVersions(), (Versions{121, 120, 120}));
    app.Push();
    EXPECT_EQ(OnServer().version, 121U);
}

TEST_F(ServerSync, AKeptDeviceCopyThatIsAheadOfTheServersKeepsItsVersion) {
    PutOnServer({{OtherDocument, 120}});
    EXPECT_EQ(Fetch(), true);
    Play(30);
    app.Store().ResolveProfileConflict(false);
    // At 130 the device is already past 120 and needs no raise.
    EXPECT_EQ(app.StoredVersions(), (Versions{130, 120, 120}));
    app.Push();
    EXPECT_EQ(OnServer().version, 130U);
}

TEST_F(ServerSync, AForcedCopyReplacesEverythingWithoutAsking) {
    // The other document has no avatar, so finding 0 at the end shows that the profile was
    // replaced and not merged.
    app.Player().AvatarId = 4;
    // Version 50 is lower than the device's 100; the copy wins by being forced, not by being
    // newer.
    PutOnServer({{OtherDocument, 50, true}});
    app.Push();

    EXPECT_EQ(app.TakeEvents(), (Texts{"EventProfileResolved server", "EventProfileReplaced forced"}));
    EXPECT_TRUE(app.Store().IsWaitRestart);
    // Once the copy is taken, later changes are not saved, since they would overwrite it before
    // the restart. The versions therefore stay at 50.
    Play(1);
    app.RunFor(2);
    app.Restart();
    EXPECT_EQ(app.StoredVersions(), (Versions{50, 50, 50}));
    EXPECT_EQ(app.Player().Level, 99);
    EXPECT_EQ(app.Player().AvatarId, 0);
}

TEST_F(ServerSync, ACopyThatCannotBeReadIsNeverTaken) {
    // Counts along with the one level played in each of the six rounds, so a lost or replaced
    // profile shows up at the next restart.
    int level = 0;
    for (const char* document : {"", "{", R"({"ProfilePlayerInfo":{"_Level":99},"LevelBaseData":7})"}) {
        for (const bool forced : {false, true}) {
            SCOPED_TRACE(testing::Message() << document << " forced: " << forced);
            PutOnServer({{document, 500, forced}});
            app.reports.clear();
            EXPECT_EQ(Fetch(), true);
            EXPECT_EQ(app.reports.size(), 1U);
            EXPECT_FALSE(app.Store().IsProfileConflict());
            // With no choice open this does nothing, so the events below end with the conflict.
            app.Store().ResolveProfileConflict(true);
            EXPECT_EQ(app.TakeEvents(), Texts{"EventProfileConflict"});

            const int pushes = app.Server().Count(PushRequest);
            Play(1);
            app.Push();
            // Gives the once-a-second save time to store the new level before the restart.
            app.RunFor(1.1);
            // The device holds back its pushes, so the server's unreadable copy is not overwritten
            // either.
            EXPECT_EQ(app.Server().Count(PushRequest), pushes);
            app.Restart();
            EXPECT_EQ(app.Player().Level, ++level);
        }
    }
}

TEST_F(ServerSync, NoAnswerLeavesTheLockHeldOrMovesAVersion) {
    const auto code = [](ErrorCode errorCode) { return Fault{.kind = Fault::Code, .code = errorCode}; };
    // A broken connection, a bad status and three error codes. Success and DataConflictError come
    // without a response here, so there is no version in them to go by.
    for (Fault fault : {Fault{.kind = Fault::Disconnect}, Fault{.kind = Fault::Status}, code(ErrorCode::Success),
                        code(ErrorCode::DataConflictError), code(ErrorCode::DbError)}) {
        const uint64_t confirmed = app.StoredVersions()[1];
        fault.request = PushRequest;
        app.Server().Inject(fault);
        Play(1);
        app.Push();
        EXPECT_EQ(app.StoredVersions()[1], confirmed);
        app.Push();
        // This push can only go through if the failed one before it has released the lock.
        EXPECT_EQ(app.StoredVersions()[1], app.Store().LocalVersion());
    }
    EXPECT_EQ(app.TakeEvents(), Texts{});
}

TEST_F(ServerSync, ACopyThatTheServerHasLostIsCreatedAgain) {
    PutOnServer(std::nullopt);
    // Lets the attempt to create the copy fail too, so Fetch reports failure and the server stays
    // without one.
    app.Server().Inject({.request = "CreateUserDataRequest"});
    EXPECT_EQ(Fetch(), false);

    Play(1);
    app.Push();
    // The push finds no copy to update and creates one at the current version.
    EXPECT_EQ(OnServer().version, 101U);
    EXPECT_EQ(Fetch(), true);
    EXPECT_EQ(app.TakeEvents(), (Texts{"EventProfileCreated", "EventProfileFetched"}));
}

TEST_F(ServerSync, ChangesMadeWhileTheCopyIsCreatedArePushedAfterIt) {
    PutOnServer(std::nullopt);
    const int creates = app.Server().Count("CreateUserDataRequest");
    app.Store().GetOrCreateProfile(nullptr);
    // Waits until the request has reached the server, so the two changes come too late to be part
    // of it. That is why the server first shows 100 and gets 102 with the next push.
    ASSERT_TRUE(app.RunUntil([&] { return app.Server().Count("CreateUserDataRequest") > creates; }));
    Play(2);
    app.StepFrames(6);
    EXPECT_EQ(OnServer().version, 100U);
    app.Push();
    EXPECT_EQ(OnServer().version, 102U);
}

TEST_F(ServerSync, AnAppThatIsTooOldIsToldToUpdate) {
    // The app's build is 100, one below the minimum. The fetch and the push are each turned away,
    // which makes two events.
    app.Server().Configure([](Mirel::Sandbox::ServerSettings& settings) { settings.minimumVersionCode = 101; });
    EXPECT_EQ(Fetch(), false);
    Play(1);
    app.Push();
    EXPECT_EQ(app.TakeEvents(), (Texts{"EventCheckUpdate Force", "EventCheckUpdate Force"}));
}

}  // namespace
}  // namespace MirelSDK::Profile
