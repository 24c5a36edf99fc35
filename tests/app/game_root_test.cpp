#include "app/game_root.h"

#include <gmock/gmock.h>

#include "app/launch.h"
#include "app/object_pool.h"
#include "platform/base/format.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/timer_hub.h"
#include "sdk/core/utils_time.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/level_base_data.h"
#include "tests/support/test_app.h"

namespace Mirel::App {
namespace {

TEST(GameRootTest, RefreshesTheClockBeforeItTicksTheTimers) {
    Testing::TestApp app;
    Launch();
    app.Step();
    const uint64_t before = UtilsTime::TimeSeconds();
    uint64_t seen = 0;
    TimerHub::Instance().StartTimer(1, [&] { seen = UtilsTime::TimeSeconds(); });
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
    const auto levelAfter = [&](MessageCoreType key, int level, const Callback<Engine&>& leave) {
        const auto tile = std::make_shared<ProfileTile>();
        Launch();
        ProfileHub::Instance().Init({tile});
        MessageDispatch::Instance().AddEventListener<bool>(key, [=](bool) { tile->Level = level; });
        leave(app.GetEngine());
        app.Relaunch();
        ProfileHub::Instance().Init({std::make_shared<ProfileTile>()});
        return ProfileHub::Instance().GetProfile<ProfileTile>()->Level.Get();
    };
    EXPECT_EQ(levelAfter(MessageCoreType::Application_Pause, 1, [](Engine& engine) { engine.NotifyPause(true); }), 1);
    EXPECT_EQ(levelAfter(MessageCoreType::Application_Quit, 2, [](Engine& engine) { engine.NotifyQuit(); }), 2);
    ProfileHub::Instance().IsWaitRestart = true;
    EXPECT_EQ(levelAfter(MessageCoreType::Application_Quit, 3, [](Engine& engine) { engine.NotifyQuit(); }), 2);

    const auto pauseWithABrokenListener = [&](Engine& engine) {
        MessageDispatch::Instance().AddEventListener<bool>(MessageCoreType::Application_Pause,
                                                           [](bool) { throw StateError("Broken"); });
        engine.NotifyPause(true);
        EXPECT_EQ(app.TakeErrors().size(), 1U);
    };
    EXPECT_EQ(levelAfter(MessageCoreType::Application_Pause, 4, pauseWithABrokenListener), 4);
}

TEST(ObjectPoolTest, KeepsNoMoreThanItsCapacity) {
    ObjectPool<int> pool(1, nullptr);
    pool.Recycle(std::make_unique<int>(1));
    pool.Recycle(std::make_unique<int>(2));
    EXPECT_EQ(*pool.Get(), 1);
    EXPECT_EQ(pool.Get(), nullptr);
}

}  // namespace
}  // namespace Mirel::App
