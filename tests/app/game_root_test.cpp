/*
 * Runs the launched app in a test harness and checks what its root does per frame and on leaving:
 * the order of clock and timers, the messages for focus, pause and quit, and the saving of
 * profiles. The fixture tests go further and play the sample game against a test server, to cover
 * asset sweeping, repeated sign-in and the times that get written. Time moves only through the
 * steps the tests take, so exact times can be expected.
 */
#include "app/game_root.h"

#include <gmock/gmock.h>

#include "app/launch.h"
#include "app/object_pool.h"
#include "platform/base/format.h"
#include "sdk/account/passport_hub.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/timer_hub.h"
#include "sdk/core/utils_time.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/level_base_data.h"
#include "sdk/records/profile_common.h"
#include "tests/support/sample_game.h"
#include "tests/support/test_app.h"
#include "tests/support/test_network.h"

namespace Mirel::App {
namespace {

using Profile::ProfileCommon;
using Profile::ProfileHub;

TEST(GameRootTest, RefreshesTheClockBeforeItTicksTheTimers) {
    Testing::TestApp app;
    Launch();
    app.Step();
    const uint64_t before = UtilsTime::TimeSeconds();
    uint64_t seen = 0;
    TimerHub::Instance().StartTimer(1, [&] { seen = UtilsTime::TimeSeconds(); });
    // One step of two seconds makes the one-second timer due. Were the timers ticked before the
    // clock, the callback would see `before` instead of `before + 2`.
    app.Step(2);
    EXPECT_EQ(seen, before + 2);
}

TEST(GameRootTest, PassesFocusPauseAndQuitOnAsMessages) {
    using enum MessageCoreType;
    Testing::TestApp app;
    Launch();
    std::string heard;
    for (const auto key : {Application_Focus, Application_Pause, Application_Quit}) {
        MessageDispatch::Instance().AddEventListener<bool>(key,
                                                           [&, key](bool on) { heard += Format("{0}{1} ", key, on); });
    }
    Engine& engine = app.GetEngine();
    // The second `true` repeats the state the app is already in. The expected text has no entry
    // for it: two messages for the first round, two for the third, and one for the quit.
    for (const bool away : {true, true, false}) {
        engine.NotifyFocus(!away);
        engine.NotifyPause(away);
    }
    engine.NotifyQuit();
    EXPECT_EQ(heard, "100False 101True 100True 101False 102True ");
}

TEST(GameRootTest, SavesWhatTheListenersWroteOnPauseAndQuitUnlessARestartIsDue) {
    using namespace Profile;
    Testing::TestApp app;
    // Plays one run of the app in which a listener writes `level` while the app is leaving, then
    // relaunches and answers the level that was stored.
    const auto levelAfter = [&](MessageCoreType key, int level, const Callback<Engine&>& leave) {
        const auto tile = std::make_shared<ProfileTile>();
        Launch();
        ProfileHub::Instance().Init({tile});
        MessageDispatch::Instance().AddEventListener<bool>(key, [=](bool) { tile->Level = level; });
        leave(app.GetEngine());
        app.Relaunch();
        // A fresh tile, so the level read back can only come from storage and not from the object
        // the listener wrote to.
        ProfileHub::Instance().Init({std::make_shared<ProfileTile>()});
        return ProfileHub::Instance().GetProfile<ProfileTile>()->Level.Get();
    };
    EXPECT_EQ(levelAfter(MessageCoreType::Application_Pause, 1, [](Engine& engine) { engine.NotifyPause(true); }), 1);
    EXPECT_EQ(levelAfter(MessageCoreType::Application_Quit, 2, [](Engine& engine) { engine.NotifyQuit(); }), 2);
    ProfileHub::Instance().IsWaitRestart = true;
    // With a restart due the 3 is not saved, so the 2 of the run before is read back.
    EXPECT_EQ(levelAfter(MessageCoreType::Application_Quit, 3, [](Engine& engine) { engine.NotifyQuit(); }), 2);

    // Adds a listener that throws, after the one that writes the level. The error is logged once,
    // and the level must be saved all the same.
    const auto pauseWithABrokenListener = [&](Engine& engine) {
        MessageDispatch::Instance().AddEventListener<bool>(MessageCoreType::Application_Pause,
                                                           [](bool) { throw StateError("Broken"); });
        engine.NotifyPause(true);
        EXPECT_EQ(app.TakeErrors().size(), 1U);
    };
    EXPECT_EQ(levelAfter(MessageCoreType::Application_Pause, 4, pauseWithABrokenListener), 4);
}

/// The whole app on the sample game, with one more asset in its content.
struct GameRootInGameTest : testing::Test {
    static constexpr const char* Lamp = "Assets/Lamp.template";

    // The app is built stopped, so the extra asset is published before anything starts.
    GameRootInGameTest() {
        Testing::ContentFiles content = Testing::SampleContent();
        content[Lamp] = "{}";
        app.PublishContent(content);
    }

    void Play() {
        Testing::StartApp(app);
        // A failed assertion here leaves only `Play`; the test that called it goes on.
        ASSERT_TRUE(app.RunUntil(Testing::IsInGame));
    }

    int SignIns() const { return app.network->server->Count("SignInRequest"); }

    Testing::TestApp app{Testing::TestApp::Start::Stopped};
};

TEST_F(GameRootInGameTest, SweepsTheAssetsOfAnOwnerThatWentWithoutNotice) {
    struct LastWish final : Component {
        // Takes a reference for an owner that is already being destroyed, so the owner's end
        // cannot be what gives it back.
        void OnDestroy() override { ResourceHub::LoadAsset<ObjectTemplate>(Lamp, Owner()); }
    };
    Play();
    SceneObject::Create("Owner")->AddComponent<LastWish>()->Owner()->DestroyNow();
    // The reference is still held right after the destruction, which shows that the later drop to
    // 0 comes from the sweep.
    EXPECT_EQ(ContentAssets::Current().ReferenceCount(Lamp), 1);
    app.RunFor(1.1);
    EXPECT_EQ(ContentAssets::Current().ReferenceCount(Lamp), 0);
}

TEST_F(GameRootInGameTest, SignsInAgainAfterThirtySecondsOfGameTime) {
    app.network->server->Inject(
        {.request = "SignInRequest", .kind = Sandbox::Fault::Code, .code = ErrorCode::SigninDeviceError});
    Testing::StartApp(app);
    app.GetEngine().SetTimeScale(2);  // So the thirty seconds are up after fifteen.
    ASSERT_TRUE(
        app.RunUntil([&] { return SignIns() == 1 && PassportHub::Instance().LoginState() == LoginState::NoLogin; }));
    // At double speed 14 seconds are 28 of game time, too few for a second try. The next 2 bring
    // it to 32, past the thirty.
    app.RunFor(14, 0.25);
    EXPECT_EQ(SignIns(), 1);
    app.RunFor(2, 0.25);
    EXPECT_EQ(SignIns(), 2);
    EXPECT_TRUE(PassportHub::Instance().IsLogin());
}

TEST_F(GameRootInGameTest, TheProfileAndTheAccountWriteTheTimeOfTheFrameTheyRunIn) {
    Play();
    const auto& common = *ProfileHub::Instance().GetProfile<ProfileCommon>();
    // Makes the profile write itself in the next step, whose time `UpdatedAt` must then match to
    // the millisecond.
    ProfileHub::Instance().SetSyncForce(true);
    app.Step(1);
    EXPECT_EQ(common.UpdatedAt.Get(), UtilsTime::TimeMilliseconds());

    // Stops at the very step that counts the active day, so the clock still shows the time that
    // was written. The limit of 30 steps keeps a failure from looping forever.
    for (int second = 0; second < 30 && common.ActiveData.ActiveDaysTotal == 0; ++second) app.Step(1);
    ASSERT_EQ(common.ActiveData.ActiveDaysTotal.Get(), 1U);
    EXPECT_EQ(common.ActiveData.ActiveTimeLast.Get(), UtilsTime::TimeSeconds());
}

TEST(ObjectPoolTest, KeepsNoMoreThanItsCapacity) {
    // With room for one, the first item is kept and the second dropped, so `Get` answers 1 and
    // then null.
    ObjectPool<int> pool(1, nullptr);
    pool.Recycle(std::make_unique<int>(1));
    pool.Recycle(std::make_unique<int>(2));
    EXPECT_EQ(*pool.Get(), 1);
    EXPECT_EQ(pool.Get(), nullptr);
}

}  // namespace
}  // namespace Mirel::App
