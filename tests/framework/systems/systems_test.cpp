#include <gmock/gmock.h>

#include "framework/systems/class_cfg_controller.h"
#include "framework/systems/input_base.h"
#include "framework/systems/system_base.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_canvas.h"

namespace Mirel::Framework {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Probe final : SystemBase {
    void Update() override {
        onCall();
        SystemBase::Update();
    }
    void Release() override {
        onCall();
        SystemBase::Release();
    }

    Action onCall;
};

struct Systems : testing::Test {
    std::shared_ptr<Probe> Add(SystemBase& parent, char name) {
        auto child = parent.AddSystem<Probe>();
        child->onCall = [this, name] { calls += name; };
        return child;
    }

    std::string calls;
};

TEST_F(Systems, ATreeIsDrivenDepthFirstAndAReleaseEmptiesIt) {
    SystemBase root;
    Add(*Add(root, 'B'), 'D');
    Add(root, 'C');
    root.Update();
    root.Release();
    root.Update();
    EXPECT_EQ(calls, "BDCBDC");
}

TEST_F(Systems, AChildMayAddToItsOwnerOrDestroyIt) {
    auto root = std::make_unique<SystemBase>();
    Add(*root, 'A')->onCall = [&] { Add(*root, 'N'); };
    Add(*root, 'B')->onCall = [&] { root.reset(); };
    root->Update();
    EXPECT_EQ(calls, "N");
}

struct Named {
    std::string name = "chest";
};
struct Lockable {
    int keys = 3;
};
struct Chest : Named, Lockable {};

TEST(ClassCfgController, MakesTheFirstClassOfAKeyAsAnyOfItsBases) {
    const TestApp app;
    const FacadeLog log;
    ClassCfgController classes;
    classes.Register<Chest>(1);
    classes.Register<Named>(1);
    classes.Register<Named>("1");
    EXPECT_THAT(log.Lines(), ElementsAre("ClassCfgController Register failed:1"));
    EXPECT_EQ(classes.Create<Lockable>(1)->keys, 3);
    EXPECT_NE(classes.Create<Chest>(1), classes.Create<Chest>(1));
    EXPECT_TRUE(classes.Create<Named>(std::string("1")));
    EXPECT_FALSE(classes.Create<Chest>("1"));
    EXPECT_FALSE(classes.Create<Chest>(2));
}

struct Pad final : InputBase {
    bool OnPointerClick(PointerEventData&) override {
        heard += "click ";
        return true;
    }
    void OnPointerDown(PointerEventData&) override { heard += "down "; }
    void OnPointerUp(PointerEventData&) override { heard += "up "; }
    void OnBeginDrag(PointerEventData&) override { heard += "begin "; }
    void OnEndDrag(PointerEventData&) override { heard += "end "; }
    void OnDrag(PointerEventData&, bool native) override { heard += native ? "drag " : "code "; }

    std::string heard;
};

TEST(InputBase, HearsThePointerOnItsObject) {
    TestApp app;
    ShowCanvas(app, R"({"name": "Pad", "components": {"RectTransform": {}, "Image": {}}})");
    const auto pad = FindActive("Pad")->AddComponent<Pad>();
    Tap(app, "Pad");
    EXPECT_EQ(std::exchange(pad->heard, ""), "down up click ");
    Drag(app, "Pad", {600, 0}, 2);
    EXPECT_THAT(pad->heard, testing::MatchesRegex("down begin (drag )+up end "));
}

}  // namespace
}  // namespace Mirel::Framework
