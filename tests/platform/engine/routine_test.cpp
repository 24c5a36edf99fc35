#include "platform/engine/routine.h"

#include <gmock/gmock.h>

#include "platform/base/format.h"
#include "platform/engine/scene_object.h"
#include "tests/support/test_app.h"

namespace Mirel::Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RoutineTest : testing::Test {
    void Note(std::string_view what) { notes.push_back(Format("{0}@{1}", what, app.GetEngine().FrameCount())); }

    Routine Ticks(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            Note(name);
            co_await NextFrame();
        }
    }

    Routine After(Routine first, std::string name) {
        co_await first;
        Note(name);
    }

    Routine When(const bool* condition, std::string name) {
        co_await Until([condition] { return *condition; });
        Note(name);
    }

    static Routine Later(Action action) {
        co_await NextFrame();
        action();
    }

    Testing::TestApp app;
    Ref<Component> host = SceneObject::Create("Host")->AddComponent<Component>();
    std::vector<std::string> notes;
};

TEST_F(RoutineTest, StartsAtOnceResumesInLaterFramesAndNestsForFree) {
    host->StartRoutine(After(After(Ticks("a", 2), "inner"), "outer"));
    host->StartRoutine(Later([this] { host->StartRoutine(Ticks("b", 2)); }));
    app.StepFrames(4);
    EXPECT_THAT(notes, ElementsAre("a@0", "a@1", "b@1", "inner@2", "outer@2", "b@2"));
}

TEST_F(RoutineTest, AConditionThatHoldsAtOnceStillCostsAFrame) {
    bool early = true, late = false;
    host->StartRoutine(When(&early, "early"));
    host->StartRoutine(When(&late, "late"));
    early = false;
    app.StepFrames(2);
    late = true;
    app.Step();
    EXPECT_THAT(notes, ElementsAre("early@1", "late@3"));
}

TEST_F(RoutineTest, WaitsOnScaledTime) {
    app.GetEngine().SetTimeScale(0.5f);
    host->StartRoutine(After(WaitSeconds(1), "done"));
    app.RunFor(3, 0.5);
    EXPECT_THAT(notes, ElementsAre("done@4"));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndThoseWaitingOnIt) {
    host->StartRoutine(After(Later([] { throw Error("jammed"); }), "never"));
    host->StartRoutine(Ticks("other", 2));
    app.StepFrames(3);
    EXPECT_THAT(notes, ElementsAre("other@0", "other@1"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("jammed")));
}

TEST_F(RoutineTest, MayStopItselfOrDestroyItsOwnerWhileRunning) {
    RoutineId id{};
    id = host->StartRoutine(After(After(Later([&] { host->StopRoutine(id); }), "stopped"), "same step"));
    host->StartRoutine(After(Later([this] { host->Owner()->DestroyNow(); }), "destroyed"));
    host->StartRoutine(Ticks("behind", 5));
    app.StepFrames(3);
    EXPECT_THAT(notes, ElementsAre("behind@0", "stopped@1", "same step@1", "destroyed@1"));
}

}  // namespace
}  // namespace Mirel::Platform
