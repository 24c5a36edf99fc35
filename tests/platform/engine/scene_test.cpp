#include "platform/engine/scene.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/engine/mailbox.h"
#include "tests/support/test_app.h"

namespace Mirel::Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
    std::string text;
    std::map<std::string, Action> reactions;

    static Journal& Current() { return Engine::Current().State<Journal>(); }
    static std::string Take() { return std::exchange(Current().text, ""); }
    static void Note(const std::string& entry) {
        Current().text += entry + " ";
        CallOnce(Current().reactions[entry]);
    }
};

class Probe : public Component {
    void Note(const char* hook) { Journal::Note(Owner()->Name() + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct SceneTest : testing::Test {
    static Ref<SceneObject> Make(std::string name, const Ref<SceneObject>& parent = {}) {
        const auto object = SceneObject::Create(std::move(name));
        if (parent) object->GetTransform()->SetParent(parent->GetTransform());
        object->AddComponent<Probe>();
        return object;
    }

    Testing::TestApp app;
};

TEST_F(SceneTest, AFrameRunsItsStagesInOrder) {
    Engine& engine = app.GetEngine();
    const auto a = Make("a");
    Make("b");
    engine.EveryFrame(FramePhase::Layout, [] { Journal::Note("layout"); });
    engine.EveryFrame(FramePhase::Animation, [] { Journal::Note("animation"); });
    engine.EveryFrame(FramePhase::Input, [] { Journal::Note("input"); });
    std::thread([mailbox = engine.MainThread()] { mailbox->Post([] { Journal::Note("posted"); }); }).join();
    a->Destroy();
    app.Step();
    EXPECT_EQ(Journal::Take(),
              "a.create a.enable b.create b.enable posted a.first b.first input a.frame b.frame animation a.late "
              "b.late a.disable a.destroy layout ");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), NullError);
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedAndCalledAgain) {
    Make("a");
    Make("b");
    Journal::Current().reactions["a.first"] = [] { throw StateError("not yet"); };
    Journal::Take();
    app.StepFrames(2);
    EXPECT_EQ(Journal::Take(), "a.first b.first a.frame b.frame a.late b.late a.first a.frame b.frame a.late b.late ");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("StateError: not yet"));
}

TEST_F(SceneTest, ActivityFollowsTheHierarchy) {
    const auto parent = Make("p");
    const auto child = Make("c", parent);
    Journal::Take();
    parent->SetActive(false);
    app.Step();
    child->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(Journal::Take(), "p.disable c.disable c.enable ");
    EXPECT_THROW(child->GetTransform()->SetParent(child->GetTransform()), ArgumentError);
}

TEST_F(SceneTest, DestructionHooksMayRescueAddAndDestroyRelatives) {
    const auto top = Make("top");
    const auto middle = Make("middle", top);
    const auto rescued = Make("rescued", middle);
    const auto leaf = Make("leaf", middle);
    auto& reactions = Journal::Current().reactions;
    reactions["middle.destroy"] = [&] {
        rescued->GetTransform()->SetParent(nullptr);
        Make("late", middle);
    };
    reactions["leaf.destroy"] = [&] { top->DestroyNow(); };
    Journal::Take();
    middle->DestroyNow();
    EXPECT_EQ(Journal::Take(),
              "middle.disable middle.destroy late.create late.enable leaf.disable leaf.destroy top.disable top.destroy "
              "late.disable late.destroy ");
    app.Step();
    EXPECT_TRUE(rescued);
    EXPECT_EQ(app.GetEngine().GetScene().ObjectCount(), 1u);
}

TEST_F(SceneTest, TransformsComposeAndKeepTheirPlaceInTheWorld) {
    const auto parent = Make("p")->GetTransform();
    const auto child = Make("c")->GetTransform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(FromEulerAngles({0, 0, 90}));
    parent->SetLocalScale({2, 2, 2});
    child->SetPosition({10, 4, 0});
    child->SetParent(parent);

    const auto near = [](Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-3f; };
    EXPECT_TRUE(near(child->LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(near(ToEulerAngles(child->LocalRotation()), {0, 0, -90}));
    EXPECT_TRUE(near(child->TransformPoint({1, 0, 0}), {11, 4, 0}));
    EXPECT_TRUE(near(child->LocalToWorld() * Vector4(1, 0, 0, 1), {11, 4, 0}));
    parent->SetLocalScale({0, 0, 0});
    EXPECT_EQ(child->InverseTransformPoint({1, 2, 3}).z, 0);
}

TEST_F(SceneTest, ScaledTimeSkipsPausesAndRealTimeDoesNot) {
    Engine& engine = app.GetEngine();
    engine.SetTimeScale(2);
    app.Step(1);
    engine.NotifyPause(true);
    app.clock->Advance(100);
    engine.NotifyPause(false);
    app.Step(1);
    EXPECT_EQ(engine.Time(), 4);
    EXPECT_EQ(engine.RealTime(), 102);
}

TEST_F(SceneTest, AKillRunsNoHookAndLeavesNoState) {
    const auto object = Make("a");
    const auto mailbox = app.GetEngine().MainThread();
    Journal::Current().reactions["a.destroy"] = [] { FAIL(); };
    app.Relaunch();
    mailbox->Post([] { FAIL(); });
    app.Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_THAT([&] { app.GetEngine().Require<Probe>(); }, testing::ThrowsMessage<StateError>(HasSubstr("Probe")));
}

}  // namespace
}  // namespace Mirel::Platform
