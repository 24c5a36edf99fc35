#include <gmock/gmock.h>

#include "platform/toolkit/button.h"
#include "platform/toolkit/event_system.h"
#include "platform/toolkit/event_trigger.h"
#include "platform/toolkit/pointer_input.h"
#include "platform/toolkit/slider.h"
#include "platform/toolkit/toggle.h"
#include "tests/support/test_canvas.h"

namespace Mirel::Platform {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr std::string_view OneButton =
    R"({"name": "Button", "components": {"RectTransform": {}, "Image": {}, "Button": {}},
    "children": [{"name": "Label", "components": {"RectTransform": {"sizeDelta": [20, 20]}, "Text": {"text": "OK"}}}]})";

struct ButtonTest : testing::Test {
    ButtonTest() {
        ShowCanvas(app, OneButton);
        button = At<Button>("Button");
        button->onClick.Add([this] { ++clicks; });
    }

    bool LooksPressed() const { return button->TargetGraphic()->ShownColor() != Color{}; }

    TestApp app;
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenThePointerComesUpOnIt) {
    Finger finger(app);
    finger.Press("Label").MoveBy({40, 0});
    EXPECT_TRUE(LooksPressed());
    finger.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(LooksPressed());

    finger.Press("Button").MoveBy({60, 0}).Release();
    finger.PressAt({0, 0}).MoveBy({500, 500}).Release();
    finger.Press("Button");
    PointerInput::Current().Cancel(0);
    app.Step();
    button->SetInteractable(false);
    Tap(app, "Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TapsThatArriveWithinOneFrameAllCount) {
    for (int tap = 0; tap < 2; ++tap) {
        PointerInput::Current().Press(MousePointerId, {500, 500});
        PointerInput::Current().Release(MousePointerId, {500, 500});
    }
    app.StepFrames(4);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, SwitchingInputOffLetsGoWithoutAClick) {
    Finger finger(app);
    finger.Press("Button");
    At<EventSystem>("Input")->SetEnabled(false);
    app.Step();
    EXPECT_FALSE(LooksPressed());
    At<EventSystem>("Input")->SetEnabled(true);
    finger.Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AHandlerMayDestroyEverythingAndThrow) {
    button->onClick.Add([] {
        FindActive("Canvas")->DestroyNow();
        FindActive("Input")->DestroyNow();
        throw StateError("Gone");
    });
    Finger second(app, 1);
    second.Press("Button");
    Tap(app, "Button");
    second.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("Gone")));
}

TEST_F(ButtonTest, ADragAboveTakesThePressAway) {
    using enum PointerEventType;
    std::vector<PointerEventType> heard;
    const auto trigger = FindActive("Canvas")->AddComponent<EventTrigger>();
    for (const auto type : {PointerDown, PointerClick, BeginDrag, Drag, EndDrag}) {
        trigger->Add(type, [&heard, type](PointerEventData&) { heard.push_back(type); });
    }
    Finger(app).Press("Button").MoveBy({9, 0}).Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(heard.empty());

    Finger finger(app);
    finger.Press("Button").MoveBy({11, 0});
    EXPECT_FALSE(LooksPressed());
    finger.MoveBy({0, 0}).MoveBy({-11, 0}).Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(heard, ElementsAre(BeginDrag, Drag, Drag, EndDrag));
}

TEST(Toggle, AGroupKeepsExactlyOneOn) {
    TestApp app;
    ShowCanvas(
        app,
        R"({"name": "Group", "components": {"RectTransform": {}, "HorizontalLayout": {}, "ToggleGroup": {}}, "children": [
        {"name": "A", "components": {"RectTransform": {}, "Image": {}, "Toggle": {"group": ".."}}},
        {"name": "B", "components": {"RectTransform": {}, "Image": {}, "Toggle": {"group": ".."}}}]})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        At<Toggle>(name)->onValueChanged.Add([&changes, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    }
    EXPECT_TRUE(At<Toggle>("A")->IsOn());

    Tap(app, "A");
    Tap(app, "B");
    const auto group = FindActive("Group");
    group->SetActive(false);
    group->SetActive(true);
    EXPECT_THAT(changes, ElementsAre("A-", "B+"));

    At<Toggle>("B")->SetGroup({});
    Tap(app, "B");
    EXPECT_THAT(changes, ElementsAre("A-", "B+", "A+", "B-"));
}

TEST(Slider, FollowsThePointerAndFillsToItsValue) {
    TestApp app;
    ShowCanvas(app, R"({"name": "Slider", "components": {"RectTransform": {"sizeDelta": [400, 20]}, "Image": {},
        "Slider": {"fillRect": "Fill", "direction": "RightToLeft", "value": 0.25}},
        "children": [{"name": "Fill", "components": {"RectTransform": {"sizeDelta": [0, 0]}}}]})");
    EXPECT_EQ(PlaceOf("Fill"), "300,0 100x20");
    std::vector<float> values;
    At<Slider>("Slider")->onValueChanged.Add([&](float value) { values.push_back(value); });

    Finger(app).Press("Slider").MoveBy({-100, 0}).MoveBy({-300, 0}).MoveBy({-10, 0}).Release();
    At<Slider>("Slider")->SetInteractable(false);
    Tap(app, "Slider");
    EXPECT_THAT(values, ElementsAre(0.5f, 0.75f, 1));
    EXPECT_EQ(PlaceOf("Fill"), "0,0 400x20");
}

}  // namespace
}  // namespace Mirel::Platform
