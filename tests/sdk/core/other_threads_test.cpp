#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "platform/engine/mailbox.h"
#include "sandbox/packages/simulated_notifications.h"
#include "sdk/core/singleton_mono.h"
#include "sdk/core/utils_log.h"
#include "sdk/core/utils_main_thread_runner.h"
#include "sdk/core/utils_timer.h"
#include "sdk/services/service_notifications.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_app.h"

// The calls that any thread may make, at the end of a run and with two runs in one process.

namespace MirelSDK {
namespace {

using Mirel::Testing::TestApp;
using testing::Contains;

void OnAnotherThread(const Action& work) {
    std::jthread([&work] {
        try {
            work();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }).join();
}

// Runs `work` on another thread while the run that it is made in ends, once the end has begun.
struct AtTheEnd {
    Action work;
    ~AtTheEnd() { OnAnotherThread(work); }
};

TEST(OtherThreadsTest, AnActionThatOwnsTheLastOfTheAppMayEndTheRunWhereItIsReplaced) {
    for (const bool replacedOnAnotherThread : {false, true}) {
        auto app = std::make_shared<TestApp>();
        const std::weak_ptr<TestApp> watch = app;
        UtilsMainThreadRunner::Instance();
        UtilsMainThreadRunner::DebounceRun("reload", 2000, [app = std::exchange(app, nullptr)] {});

        const auto replace = [] { UtilsMainThreadRunner::DebounceRun("reload", 2000, [] {}); };
        replacedOnAnotherThread ? OnAnotherThread(replace) : replace();
        EXPECT_TRUE(watch.expired()) << replacedOnAnotherThread;
        EXPECT_THROW(Engine::Current(), StateError);
    }
}

TEST(OtherThreadsTest, TheEndOfOneRunRefusesNothingOfAnotherThatIsLive) {
    for (const bool endingOneIsCurrent : {false, true}) {
        TestApp live;
        TestApp ending;
        live.GetEngine();
        const Mirel::Testing::FacadeLog log;
        UtilsMainThreadRunner::Instance();
        UtilsTimer::Instance().StartRoutine(ServiceNotifications::Initialize(false));
        live.packages.notifications->tapped = {.id = 4};
        int heard = 0;
        const ServiceNotifications::RespondedCallback listener = [&heard](int, const std::string&) { ++heard; };
        ServiceNotifications::OnNotificationResponded().Add(listener);

        std::string ran;
        ending.GetEngine();
        UtilsMainThreadRunner::Instance();
        ending.GetEngine().State<AtTheEnd>().work = [&] {
            UtilsMainThreadRunner::DebounceRun("posted", 1, [&ran] { ran += "posted"; });
            UtilsLog::W("logged");
            ServiceNotifications::OnNotificationResponded().Remove(listener);
        };
        if (!endingOneIsCurrent) live.GetEngine();
        ending.Kill();

        live.Step(0.1);
        EXPECT_EQ(ran, "posted") << endingOneIsCurrent;
        EXPECT_THAT(log.Lines(), Contains("logged")) << endingOneIsCurrent;
        ServiceNotifications::Refresh(false);
        EXPECT_EQ(heard, 0) << endingOneIsCurrent;
    }
}

struct Hub : Singleton<Hub> {};
struct Host : SingletonMono<Host> {};

TEST(OtherThreadsTest, AnInstanceIsReadOnTheMainThreadAlone) {
    const TestApp app;
    UtilsMainThreadRunner::Instance();
    Hub::Instance();
    Host::Instance();
    OnAnotherThread([] {
        EXPECT_THROW(UtilsMainThreadRunner::Instance(), StateError);
        EXPECT_THROW(Hub::HaveInstance(), StateError);
        EXPECT_THROW(Host::Instance(), StateError);
        EXPECT_NO_THROW(UtilsMainThreadRunner::DebounceRun("posted", 1, [] {}));
    });
    EXPECT_TRUE(Hub::HaveInstance() && Host::HaveInstance());
}

// A hub that is first asked for in the destructor of another, as the run ends. Each notes the run that it ends in.
struct Witness : SingletonMono<Witness> {
    ~Witness() override { endedIn = &Engine::Current(); }
    inline static Engine* endedIn = nullptr;
};
struct Late : Singleton<Late> {
    ~Late() override { Witness::Instance(); }
};

TEST(OtherThreadsTest, WhatTheEndOfARunMakesEndsInThatRun) {
    for (const bool anotherIsLive : {true, false}) {
        std::optional<TestApp> live;
        if (anotherIsLive) live.emplace();
        Witness::endedIn = nullptr;
        TestApp ending;
        Late::Instance();
        Engine* const endingEngine = &ending.GetEngine();
        ending.Kill();
        EXPECT_EQ(Witness::endedIn, endingEngine) << anotherIsLive;
    }
}

TEST(OtherThreadsTest, TheEndOfARunMayEndAnotherWhoseAppItsWorkOwns) {
    for (const bool posted : {true, false}) {
        auto other = std::make_shared<TestApp>();
        const std::weak_ptr<TestApp> watch = other;
        TestApp ending;
        UtilsMainThreadRunner::Instance();
        Witness::Instance();
        Engine* const endingEngine = &ending.GetEngine();
        ending.GetEngine().State<AtTheEnd>().work = [] {
            EXPECT_THROW(UtilsMainThreadRunner::DebounceRun("posted", 1, [] {}), StateError);
        };
        Action owner = [other = std::exchange(other, nullptr)] {};
        posted ? ending.GetEngine().MainThread()->Post(std::move(owner))
               : UtilsMainThreadRunner::DebounceRun("reload", 2000, std::move(owner));
        ending.Kill();
        EXPECT_TRUE(watch.expired()) << posted;
        EXPECT_EQ(Witness::endedIn, endingEngine) << posted;
        EXPECT_THROW(Engine::Current(), StateError) << posted;
    }
}

// Another thread keeps posting and logging while runs end and begin beside a live one: each call lands in a run that
// is live, or is refused with a typed error.
TEST(OtherThreadsTest, AThreadPostsAndLogsAcrossKillsAndRelaunches) {
    std::atomic<int> logged = 0;
    const auto provideLog = [&logged](Engine& engine) {
        engine.Provide<DebugLog>(std::make_shared<DebugLog>([&logged](LogLevel, std::string_view) { ++logged; }));
    };
    TestApp live;
    provideLog(live.GetEngine());
    UtilsMainThreadRunner::Instance();
    std::atomic<int> ran = 0;
    std::jthread poster([&ran](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            try {
                UtilsMainThreadRunner::DebounceRun("posted", 1, [&ran] { ++ran; });
            } catch (const StateError&) {
            }
            UtilsLog::W("from another thread");
        }
    });
    TestApp other(TestApp::Start::Stopped);
    other.onLaunch.Add(provideLog);
    for (int i = 0; i < 50; ++i) {
        other.Relaunch();
        UtilsMainThreadRunner::Instance();
        other.Step(0.1);
        if (i % 2 == 0) live.GetEngine();
        other.Kill();
        live.Step(0.1);
    }
    poster.request_stop();
    poster.join();
    live.Step(0.1);
    EXPECT_GT(ran, 0);
    EXPECT_GT(logged, 0);
}

}  // namespace
}  // namespace MirelSDK
