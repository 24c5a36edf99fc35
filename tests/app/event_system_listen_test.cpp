/*
 * Drives two pointers over a small canvas to check when a click of one cancels the pending click
 * of the other, and that destroyed listeners leave no frame work behind. The first test runs a
 * table of cases, each in an app of its own. Clicks are counted on the second button alone, so the
 * count tells whether its pending click survived.
 */
#include "app/event_system_listen.h"

#include <gmock/gmock.h>

#include "platform/toolkit/button.h"
#include "platform/toolkit/pointer_input.h"
#include "tests/support/test_canvas.h"

namespace Mirel::App {
namespace {

using namespace Testing;

// In each case both pointers are down before either is released, and the first is released first.
// `secondClicks` says whether the second pointer's click on B still counts.
TEST(EventSystemListen, AClickCancelsTheClicksPendingOnOtherPointers) {
    const struct {
        std::string story;
        int firstPointer;
        std::string tag, control;
        float slide;
        bool secondClicks;
    } cases[] = {
        {"the finger that came first", 0, "", R"("Button": {})", 0, false},
        {"a button tagged Ignore", 0, "Ignore", R"("Button": {})", 0, true},
        {"a button that is not interactable", 0, "", R"("Button": {"interactable": false})", 0, true},
        {"no control", 0, "", R"("RectMask": {})", 0, true},
        {"a finger that slid off", 0, "", R"("Button": {})", 300, true},
        {"the mouse, which does not count beside a finger", MousePointerId, "", R"("Button": {})", 0, true},
    };
    for (const auto& [story, firstPointer, tag, control, slide, secondClicks] : cases) {
        TestApp app;
        ShowCanvas(app,
                   R"({"name": "A", "tag": ")" + tag + R"(", "components": {"RectTransform": {}, )" + control + R"(},
                "children": [{"components": {"RectTransform": {}, "Image": {}}}]},
            {"name": "B", "components": {"RectTransform": {"anchoredPosition": [200, 0]}, "Image": {}, "Button": {}}})");
        FindActive("Input")->AddComponent<EventSystemListen>();
        int clicks = 0;
        At<Button>("B")->onClick.Add([&] { ++clicks; });

        Finger first(app, firstPointer), second(app, 1);
        first.Press("A");
        second.Press("B");
        // The slide is vertical and B lies 200 to the side, so a finger moved by 300 leaves A
        // without reaching B.
        first.MoveBy({0, slide}).Release();
        second.Release();
        EXPECT_EQ(clicks, secondClicks ? 1 : 0) << story;
        // Cancelling must affect only the pending click: a fresh tap adds one in each case, from 0
        // to 1 or from 1 to 2.
        Tap(app, "B");
        EXPECT_EQ(clicks, secondClicks ? 2 : 1) << story;
    }
}

TEST(EventSystemListen, LeavesNoWorkBehindWhenDestroyed) {
    TestApp app;
    app.Step();
    // Compared with a baseline, since the app may have filters of its own in this phase.
    const size_t before = app.GetEngine().EveryFrameCount(FramePhase::InputFilter);
    for (int filter = 0; filter < 3; ++filter) {
        const auto object = SceneObject::Create("Filter");
        object->AddComponent<EventSystemListen>();
        object->Destroy();
    }
    app.StepFrames(2);
    EXPECT_EQ(app.GetEngine().EveryFrameCount(FramePhase::InputFilter), before);
}

}  // namespace
}  // namespace Mirel::App
