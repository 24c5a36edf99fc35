/*
 * Checks how rectangles follow their parents and how the linear layout, the size fitter and the
 * grid share out room. Each test builds a canvas from JSON, changes a size, a text or a setting,
 * and compares places after a frame or, where the change must count at once, without one. PlaceOf
 * writes a place as "x,y WIDTHxHEIGHT", measured from the parent's upper left corner with y
 * downwards, whereas anchors, offsets and world corners have y upwards. The screen is 1000 by 1000
 * until a test resizes it.
 */
#include "platform/toolkit/layout.h"

#include <gmock/gmock.h>

#include "platform/device/screen.h"
#include "platform/toolkit/grid_layout.h"
#include "platform/toolkit/text.h"
#include "tests/support/test_canvas.h"

namespace Mirel::Platform {
namespace {

using namespace Testing;

TEST(RectTransform, FollowsItsParentByAnchorsPivotAndOffsets) {
    TestApp app;
    ShowCanvas(app, R"({"name": "Bar", "components": {"RectTransform": {
        "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -20], "sizeDelta": [-100, 80]}}})");
    // The anchors span the parent's width, so a sizeDelta of -100 means 1000 - 100 = 900, with 50
    // left free on either side.
    EXPECT_EQ(PlaceOf("Bar"), "50,20 900x80");

    Screen::Current().Resize(600, 400);
    app.Step();
    const auto bar = At<RectTransform>("Bar");
    EXPECT_EQ(PlaceOf("Bar"), "50,20 500x80");
    // Corner 0 is the lower left and corner 2 the upper right: the top is at 400 - 20 = 380, and
    // the bottom 80 below it.
    EXPECT_EQ(bar->WorldCorners()[0], Vector3(50, 300, 0));
    EXPECT_EQ(bar->WorldCorners()[2], Vector3(550, 380, 0));

    // Moving the upper right corner onto its anchor leaves the lower left one at 50, 300, so the
    // bar grows to 550 by 100.
    bar->SetOffsetMax({0, 0});
    EXPECT_EQ(PlaceOf("Bar"), "50,0 550x100");
    // SetSize keeps the pivot where it is: the middle of 50 to 600 is 325, and 325 - 75 = 250.
    bar->SetSize(AxisX, 150);
    EXPECT_EQ(PlaceOf("Bar"), "250,0 150x100");
    bar->SetLocalPosition({0, 0, 7});
    // A local position counts from the parent's middle, 200 high here, and an anchored one from
    // the anchors at the top, 400 high, hence -200.
    EXPECT_EQ(bar->AnchoredPosition3D(), Vector3(0, -200, 7));
}

TEST(Layout, AWidgetHearsAtOnceThatAnAncestorHasResizedIt) {
    struct Listener : Widget {
        void OnResized() override { ++resizes; }
        int resizes = 0;
    };
    TestApp app;
    ShowCanvas(app, R"({"name": "Box", "components": {"RectTransform": {}}, "children": [
        {"name": "Stretched", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}},
        {"name": "Fixed", "components": {"RectTransform": {}}}]})");
    const auto stretched = FindActive("Stretched")->AddComponent<Listener>();
    const auto fixed = FindActive("Fixed")->AddComponent<Listener>();

    At<RectTransform>("Box")->SetSizeDelta({300, 300});
    // No frame has run yet, so the call came from within SetSizeDelta. The frames that follow must
    // not report the same change again.
    EXPECT_EQ(stretched->resizes, 1);
    app.StepFrames(2);
    EXPECT_EQ(stretched->resizes, 1);
    EXPECT_EQ(fixed->resizes, 0);
}

TEST(LinearLayout, SharesOutTheRoom) {
    // A wants 100 to 200 of width, B wants 0 to 100 and takes whatever is spare. In 500, the 190
    // left after both preferred widths and the spacing go to B, which gets 290. In 210, the 100
    // above the minimum is half of the 200 still wanted, so each child gets half of its own wish:
    // 150 and 50. In 50, A keeps its minimum and the row overflows.
    const struct {
        std::string width, settings, a, b;
    } cases[] = {
        {"500", R"("childAlignment": "MiddleCenter")", "145,50 100x100", "255,50 100x100"},
        {"500", R"("expandChildWidth": true, "padding": {"left": 90, "top": 5})", "90,5 100x100", "300,5 100x100"},
        {"500", R"("controlChildWidth": true)", "0,0 200x100", "210,0 290x100"},
        {"210", R"("controlChildWidth": true)", "0,0 150x100", "160,0 50x100"},
        {"50", R"("controlChildWidth": true)", "0,0 100x100", "110,0 0x100"},
        {"500", R"("controlChildHeight": true, "expandChildHeight": true)", "0,0 100x200", "110,0 100x200"},
    };
    for (const auto& [width, settings, a, b] : cases) {
        SCOPED_TRACE(width + " " + settings);
        TestApp app;
        ShowCanvas(app, R"({"components": {"RectTransform": {"sizeDelta": [)" + width + R"(, 200]},
                                           "HorizontalLayout": {"spacing": 10, )" +
                            settings + R"(}}, "children": [
            {"name": "A", "components": {"RectTransform": {}, "LayoutElement": {"minWidth": 100, "preferredWidth": 200}}},
            {"name": "Off", "active": false, "components": {"RectTransform": {}}},
            {"name": "Free", "components": {"RectTransform": {}, "LayoutElement": {"ignoreLayout": true}}},
            {"name": "B", "components": {"RectTransform": {}, "LayoutElement": {"preferredWidth": 100, "flexibleWidth": 1}}}]})");
        EXPECT_EQ(PlaceOf("A"), a);
        EXPECT_EQ(PlaceOf("B"), b);
    }
}

TEST(Layout, ACardGrowsWithItsWrappedTextWithinTheFrame) {
    TestApp app;
    ShowCanvas(app, R"({"name": "Card", "components": {
        "RectTransform": {"sizeDelta": [220, 0]}, "SizeFitter": {"verticalFit": "PreferredSize"},
        "VerticalLayout": {"padding": {"left": 10, "right": 10}, "controlChildWidth": true, "controlChildHeight": true}
    }, "children": [
        {"name": "Body", "components": {"RectTransform": {}, "Text": {"text": "short", "fontSize": 40}}},
        {"name": "Foot", "components": {"RectTransform": {}, "LayoutElement": {"minHeight": 30}}}]})");
    EXPECT_EQ(PlaceOf("Body"), "10,0 100x50");

    At<Text>("Body")->SetText("it takes up three lines");
    app.Step();
    // The padding leaves 200, or ten characters, to a line: "it takes", "up three", "lines". The
    // width has to be settled before the text can tell its height, and one frame must do for both,
    // as well as for the card around them: 150 + 30 = 180.
    EXPECT_EQ(PlaceOf("Body"), "10,0 200x150");
    EXPECT_EQ(PlaceOf("Card"), "390,410 220x180");

    FindActive("Body")->SetActive(false);
    // Lays out at once, without a frame: only the foot's 30 remain, and the card stays centred at
    // (1000 - 30) / 2 = 485.
    Layout::UpdateNow();
    EXPECT_EQ(PlaceOf("Card"), "390,485 220x30");
}

TEST(GridLayout, FillsLinesAndAsksForTheirSize) {
    TestApp app;
    ShowCanvas(app, R"({"name": "Grid", "components": {
        "RectTransform": {"sizeDelta": [320, 500]}, "GridLayout": {"cellSize": [100, 50], "spacing": [10, 20]}
    }, "children": [
        {"components": {"RectTransform": {}}}, {"components": {"RectTransform": {}}},
        {"name": "Third", "components": {"RectTransform": {}}}, {"name": "Fourth", "components": {"RectTransform": {}}}]})");
    const auto rect = At<RectTransform>("Grid");
    // Three cells and two gaps take exactly 320, so the third still fits in the first line and the
    // fourth begins the next at 50 + 20 = 70.
    EXPECT_EQ(PlaceOf("Third"), "220,0 100x50");
    EXPECT_EQ(PlaceOf("Fourth"), "0,70 100x50");
    EXPECT_EQ(Layout::PreferredSize(*rect, AxisY), 120);

    rect->SetSize(AxisX, 10);
    app.Step();
    // A line holds at least one cell, however narrow the grid, so the fourth lies three lines of
    // 70 down.
    EXPECT_EQ(PlaceOf("Fourth"), "0,210 100x50");

    At<GridLayout>("Grid")->SetConstraint(GridConstraint::FixedRowCount);
    app.Step();
    // With its rows fixed the grid fills downwards. The places show two rows: the third cell heads
    // the second column, and two columns ask for 210.
    EXPECT_EQ(PlaceOf("Third"), "110,0 100x50");
    EXPECT_EQ(Layout::PreferredSize(*rect, AxisX), 210);
}

}  // namespace
}  // namespace Mirel::Platform
