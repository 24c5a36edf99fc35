#include <atomic>
#include <limits>
#include <thread>

#include <gmock/gmock.h>

#include "sdk/core/timer_hub.h"
#include "sdk/core/utils_log.h"
#include "sdk/core/utils_main_thread_runner.h"
#include "sdk/core/utils_timer.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TimersTest : testing::Test {
    Action Note(char name, Action then = nullptr) {
        return [this, name, then] {
            fired += name;
            if (then) then();
        };
    }

    std::string TickAfter(double seconds) {
        app.clock->Advance(seconds);
        hub.Update();
        return std::exchange(fired, "");
    }

    Mirel::Testing::TestApp app;
    TimerHub& hub = TimerHub::Instance();
    std::string fired;
};
using TimersThreadsTest = TimersTest;

TEST_F(TimersTest, FrameCallbacksFireByIntervalAndCount) {
    std::vector<float> timed, counted;
    UtilsTimer& host = UtilsTimer::Instance();
    const Action remove = host.AddDelegate(
        [&](float seconds) {
            timed.push_back(seconds);
            host.AddDelegate([&](float dt) { counted.push_back(dt); }, 0, 3);
        },
        0.1f, 1);
    host.AddDelegate([](float) { FAIL(); }, 0, 0);
    host.AddDelegate([](float) { FAIL(); })();

    app.RunFor(0.09, 0.03);
    EXPECT_TRUE(timed.empty());
    app.Step(0.03);
    EXPECT_THAT(timed, ElementsAre(0.1f));
    EXPECT_THAT(counted, ElementsAre(0.03f));
    remove();
    for (const double dt : {0.0, 0.5, 0.5}) app.Step(dt);
    EXPECT_THAT(counted, ElementsAre(0.03f, 0, 0.5f));
}

TEST_F(TimersTest, AFrameCallbackThatThrowsCostsNoOtherItsTurn) {
    UtilsTimer& host = UtilsTimer::Instance();
    host.AddDelegate([](float) { throw Error("broken once"); }, 0, 1);
    host.AddDelegate([](float) { throw Error("always broken"); });
    host.AddDelegate([this](float) { fired += 'a'; }, 0, 3);
    for (int frame = 0; frame < 4; ++frame) app.Step();
    EXPECT_EQ(fired, "aaa");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("broken once"), HasSubstr("always broken"),
                                              HasSubstr("always broken"), HasSubstr("always broken")));
}

TEST_F(TimersTest, AFrameCallbackWithoutAnIntervalFiresInEveryFrame) {
    UtilsTimer::Instance().AddDelegate([this](float) { fired += 'n'; }, std::numeric_limits<float>::quiet_NaN(), 2);
    for (int frame = 0; frame < 3; ++frame) app.Step();
    EXPECT_EQ(fired, "nn");
}

TEST_F(TimersTest, RealTimeTimersIgnoreTheTimeScaleAndDoNotCatchUp) {
    app.GetEngine().SetTimeScale(0);
    hub.StartTimer(1, Note('c'), 2, 2);
    const int endless = hub.StartTimer(0.5f, Note('e'), 0, -1);
    EXPECT_EQ(TickAfter(0.5), "");
    EXPECT_EQ(TickAfter(2.6), "ec");
    EXPECT_EQ(TickAfter(0.4), "");
    EXPECT_EQ(TickAfter(0.7), "ec");
    EXPECT_EQ(hub.RemoveId(endless), -1);
    EXPECT_EQ(TickAfter(9), "");
}

TEST_F(TimersTest, ACallbackThatRemovesOrStartsTimersCostsNoOtherItsTurn) {
    int self = 0;
    const int putBack = hub.StartTimer(1, Note('a'), 0, -1);
    self = hub.StartTimer(2,
                          Note('b',
                               [&] {
                                   hub.RemoveId(self);
                                   hub.RemoveId(putBack);
                                   hub.StartTimer(0, Note('n'), -100);
                               }),
                          0, -1);
    hub.StartTimer(5, Note('c'));
    EXPECT_EQ(TickAfter(3), "abn");
    EXPECT_EQ(TickAfter(3), "c");
    EXPECT_EQ(TickAfter(9), "");
}

TEST_F(TimersTest, ATimerThatThrowsHasFired) {
    hub.StartTimer(1, Note('a'), 0, 2);
    hub.StartTimer(2, Note('x', [] { throw Error("broken"); }));
    hub.StartTimer(3, Note('b'));
    EXPECT_THROW(TickAfter(4), Error);
    EXPECT_EQ(TickAfter(2), "axba");
}

TEST_F(TimersTest, WhatACallbackOwnsMayUseTheTimersAsItIsFreed) {
    const auto owning = [](const Action& whenFreed) {
        return [owned = std::shared_ptr<void>(nullptr, [whenFreed](void*) { whenFreed(); })](auto...) {};
    };
    const auto startOwnerOfAnother = [&](float seconds) {
        const int32_t other = hub.StartTimer(100, Note('x'));
        return hub.StartTimer(seconds, owning([other] { TimerHub::Instance().RemoveId(other); }));
    };
    const int32_t removed = startOwnerOfAnother(1);
    startOwnerOfAnother(2);
    startOwnerOfAnother(3);
    hub.StartTimer(4, Note('a'));
    hub.RemoveId(removed);
    EXPECT_EQ(TickAfter(5), "a");
    EXPECT_EQ(TickAfter(100), "");
    startOwnerOfAnother(1);
    hub.Release();
    startOwnerOfAnother(1);  // Freed with the engine.

    UtilsTimer& host = UtilsTimer::Instance();
    host.AddDelegate(owning([&] { host.AddDelegate([this](float) { fired += 'b'; }, 0, 1); }), 0, 1);
    app.Step();
    app.Step();
    EXPECT_EQ(fired, "b");
}

TEST_F(TimersTest, TheHeapSortsEitherWay) {
    Heap<int> heap;
    for (const int value : {3, 1, 4, 1, 5, 9, 2, 6}) heap.Insert(value);
    EXPECT_EQ(heap.DelRoot(), 9);
    heap.SetHeapType(false);
    heap.HeapCreate();
    std::vector<int> sorted;
    while (const auto least = heap.DelRoot()) sorted.push_back(*least);
    EXPECT_THAT(sorted, ElementsAre(1, 1, 2, 3, 4, 5, 6));
}

TEST_F(TimersThreadsTest, ABurstFromOtherThreadsRunsItsLastActionOnce) {
    auto& runner = UtilsMainThreadRunner::Instance();
    std::jthread burst([this] {
        for (int i = 0; i < 200; ++i) UtilsMainThreadRunner::DebounceRun("reload", 2000, Note('x'));
    });
    app.RunFor(1, 0.1);
    burst.join();
    runner.DebounceRun("reload", 2000, Note('a', [&] { runner.DebounceRun("reload", 1, Note('b')); }));
    app.RunFor(1.9, 0.1);
    EXPECT_EQ(fired, "");
    app.Step(0.1);
    EXPECT_EQ(fired, "a");
    app.RunFor(3, 0.1);
    EXPECT_EQ(fired, "ab");
}

TEST_F(TimersThreadsTest, APostFromAnotherThreadReachesTheLiveRunnerOrIsRefusedWhileTheAppIsRelaunched) {
    std::atomic<bool> relaunched = false;
    std::jthread package([&] {
        for (int i = 0; !relaunched; ++i) {
            try {
                UtilsMainThreadRunner::DebounceRun("revenue", 1, [] { UtilsLog::W("revenue"); });
                UtilsLog::W("posted {0}", i);
            } catch (const StateError&) {
                UtilsLog::W("refused {0}", i);
            }
        }
    });
    for (int run = 0; run < 100; ++run) {
        app.Relaunch();
        const Mirel::Testing::FacadeLog log;
        UtilsMainThreadRunner::Instance();
        app.Step(0.1);
    }
    relaunched = true;
    package.join();

    std::jthread([this] { UtilsMainThreadRunner::DebounceRun("last", 1, Note('a')); }).join();
    app.Step(0.1);
    EXPECT_EQ(fired, "a");
    app.Kill();
    std::jthread([this] { EXPECT_THROW(UtilsMainThreadRunner::DebounceRun("late", 1, Note('x')), StateError); }).join();
}

TEST_F(TimersTest, APostUnderAPendingKeyTakesItsPlaceAndStartsTheDelayAgain) {
    auto& runner = UtilsMainThreadRunner::Instance();
    runner.DebounceRun("reload", 2000, Note('x'));
    app.RunFor(1, 0.1);
    runner.DebounceRun("reload", 2000, Note('a'));
    app.RunFor(1.9, 0.1);
    EXPECT_EQ(fired, "");
    app.Step(0.1);
    EXPECT_EQ(fired, "a");
}

TEST_F(TimersTest, ADebouncedActionThatThrowsDoesNotDiscardTheOthers) {
    auto& runner = UtilsMainThreadRunner::Instance();
    runner.DebounceRun("a", 1, Note('a', [] { throw Error("broken"); }));
    runner.DebounceRun("b", 1, Note('b'));
    runner.DebounceRun("", 1, Note('x'));
    EXPECT_THROW(runner.Update(0.1f), Error);
    runner.Update(0.1f);
    EXPECT_EQ(fired, "ab");
}

}  // namespace
}  // namespace MirelSDK
