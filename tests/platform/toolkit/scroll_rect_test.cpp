/*
 * Checks how a list scrolls by finger, by wheel and by its scrollbar. The fixture builds the list
 * from JSON for each test; the tests then act on its view or on the bar's handle, let frames run
 * and read how far the content has moved. The content can move 1000 - 200 = 800, and the
 * normalized position runs the other way, from 1 at the top to 0 at the end.
 */
#include "platform/toolkit/scroll_rect.h"

#include <gmock/gmock.h>

#include "tests/support/test_canvas.h"

namespace Mirel::Platform {
namespace {

using namespace Testing;

// A view 200 high on content 1000 high.
struct ScrollRectTest : testing::Test {
    ScrollRectTest() {
        ShowCanvas(app, R"({"name": "List", "components": {"RectTransform": {"sizeDelta": [300, 200]}, "ScrollRect": {
            "content": "View/Content", "viewport": "View", "horizontal": false, "verticalScrollbar": "Bar",
            "verticalScrollbarVisibility": "AutoHideAndExpandViewport", "verticalScrollbarSpacing": 5}
        }, "children": [
            {"name": "View", "components": {"RectTransform": {}, "Graphic": {}}, "children": [
                {"name": "Content", "components": {"RectTransform": {
                    "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 1000]}}}]},
            {"name": "Bar", "components": {
                "RectTransform": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [20, 0]},
                "Image": {}, "Scrollbar": {"direction": "BottomToTop", "handleRect": "Handle"}
            }, "children": [{"name": "Handle", "components": {"RectTransform": {"sizeDelta": [0, 0]}, "Image": {}}}]}]})");
        list = At<ScrollRect>("List");
    }

    // The content hangs by its top from the top of the view, so its y is the distance scrolled: 0
    // at the start, 800 at the end, negative when pulled past the start.
    float Scrolled() const { return list->Content()->AnchoredPosition().y; }

    // Declared before `list`, so that the reference is let go before the app is torn down.
    TestApp app;
    Ref<ScrollRect> list;
};

TEST_F(ScrollRectTest, AFlingCoastsOnAndThenAllIsQuiet) {
    Drag(app, "View", {0, 100});
    const float letGoAt = Scrolled();
    EXPECT_NEAR(letGoAt, 100, 10);
    app.RunFor(5);
    EXPECT_GT(Scrolled(), letGoAt + 150);
    EXPECT_EQ(list->Content()->AnchoredPosition().x, 0);
    EXPECT_NEAR(list->NormalizedPosition().y, 1 - Scrolled() / 800, 0.001);

    // Added only now, as the coasting before it reports changes too; from here on a single report
    // fails the test.
    list->onValueChanged.Add([](Vector2) { ADD_FAILURE() << "It still moves"; });
    app.RunFor(1);
}

TEST_F(ScrollRectTest, AnElasticEndGivesAndSpringsBackAndAClampedOneHolds) {
    Finger finger(app);
    // The first 11 only make the press a drag and do not move the content. Of the 200 after them
    // the elastic end lets through about 71.
    finger.Press("View").MoveBy({0, -11}).MoveBy({0, -200});
    EXPECT_NEAR(Scrolled(), -70.97, 0.01);
    finger.Release();
    app.RunFor(1);
    EXPECT_NEAR(Scrolled(), 0, 0.05);
    EXPECT_EQ(list->Velocity().y, 0);

    list->SetMovementType(MovementType::Clamped);
    Scroll(app, "View", {0, -30});
    EXPECT_NEAR(Scrolled(), 30, 0.05);
    Scroll(app, "View", {0, -5000});
    EXPECT_NEAR(Scrolled(), 800, 0.05);
}

TEST_F(ScrollRectTest, TheFingerThatCameLastDrags) {
    Finger first(app, 0), second(app, 1);
    first.Press("View").MoveBy({0, 11}).MoveBy({0, 50});
    second.Press("View").MoveBy({0, 11});
    // The second finger has taken over the drag, so neither this move nor the release may touch
    // it: 50 from the first and 20 from the second make 70.
    first.MoveBy({0, 300}).Release();
    second.MoveBy({0, 20});
    EXPECT_NEAR(Scrolled(), 70, 0.05);
}

TEST_F(ScrollRectTest, TheScrollbarShowsAndSetsThePositionAndLeavesWhenAllFits) {
    // The bar takes its width of 20 and the spacing of 5 from the view's 300.
    EXPECT_EQ(PlaceOf("View"), "0,0 275x200");
    EXPECT_EQ(PlaceOf("Handle"), "0,0 20x40");
    // The handle is 200 * 200 / 1000 = 40 high and has 160 to travel, so 80 is half the way, or
    // 400 of the content's 800. Unlike a drag of the list, this one counts from the press on.
    Finger(app).Press("Handle").MoveBy({0, -80}).Release();
    EXPECT_NEAR(Scrolled(), 400, 0.05);

    list->SetNormalizedPosition(AxisY, 0);
    app.Step();
    EXPECT_EQ(PlaceOf("Handle"), "0,160 20x40");

    list->Content()->SetSize(AxisY, 150);
    // The content now fits but still stands scrolled to its old end, so it needs time to come back
    // to the top.
    app.RunFor(2);
    EXPECT_FALSE(FindActive("Bar"));
    EXPECT_EQ(PlaceOf("View"), "0,0 300x200");
    EXPECT_EQ(PlaceOf("Content"), "0,0 300x150");
}

}  // namespace
}  // namespace Mirel::Platform
