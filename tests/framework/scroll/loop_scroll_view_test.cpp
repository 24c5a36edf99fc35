#include "framework/scroll/loop_scroll_view.h"

#include <set>

#include <gtest/gtest.h>

#include "tests/support/test_canvas.h"

namespace Mirel::Framework {
namespace {

using Testing::At;
using Testing::PlaceOf;

// A page of 1000 by 1000. Each view is named after the item that it shows.
class GridScrollView : public testing::Test {
protected:
    void Show(int count, const std::string& fields = "") {
        Testing::ShowCanvas(app, R"({"name": "Page",
            "components": {"RectTransform": {"sizeDelta": [1000, 1000]}, "Graphic": {},
                "ScrollRect": {"content": "Content", "movementType": "Clamped"}},
            "children": [{"name": "Content",
                "components": {"RectTransform": {}, "LoopScrollView": {"scrollRect": "..")" +
                                     fields + R"(}},
                "children": [{"active": false,
                    "components": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1]}}}]}]})");
        grid = At<LoopScrollView>("Content");
        grid->Init([this](const Ref<Transform>& view, int index) {
            view->Owner()->SetName(std::to_string(index));
            refreshed.insert(index);
        });
        refreshed.clear();
        grid->ItemCount(count);
        app.Step();
    }

    std::string TakeRefreshed() {
        const auto items = std::exchange(refreshed, {});
        return items.empty() ? "" : std::to_string(*items.begin()) + ".." + std::to_string(*items.rbegin());
    }
    Vector2 Position() const { return grid->ContentRect()->AnchoredPosition(); }

    Testing::TestApp app;
    Ref<LoopScrollView> grid;
    std::set<int> refreshed;
};

TEST_F(GridScrollView, ShowsThePageInReusedViews) {
    Show(130);
    EXPECT_EQ(grid->ContentRect()->Size(), Vector2(1000, 13000));
    EXPECT_EQ(TakeRefreshed(), "0..9");
    EXPECT_EQ(At<RectTransform>("Content/3")->AnchoredPosition(), Vector2(50, -350));

    for (const float turn : {-2050.0f, -3000.0f, 300.0f}) {
        refreshed.clear();
        Testing::Scroll(app, "Page", {0, turn});
    }
    EXPECT_EQ(TakeRefreshed(), "47..57");
    EXPECT_EQ(PlaceOf("Content/47"), "0,4700 100x100");
    EXPECT_EQ(grid->ContentRect()->ChildCount(), 1 + 11);
    EXPECT_EQ(grid->GetCellShowType(46), CellShowType::Top);
    EXPECT_EQ(grid->GetCellShowType(57), CellShowType::Center);
    EXPECT_EQ(grid->GetCellShowType(58), CellShowType::Bottom);

    grid->GoToIndex(125);
    EXPECT_NEAR(Position().y, 12000, 0.1);
    app.Step();
    grid->ItemCount(4);
    EXPECT_EQ(Position().y, 0);
    EXPECT_EQ(PlaceOf("Content/3"), "0,300 100x100");
    EXPECT_EQ(grid->Owner()->GetComponentsInChildren<RectTransform>().size(), 1u + 4);
}

TEST_F(GridScrollView, FixedRowsRunToTheRight) {
    Show(301, R"(, "fixedRowCol": "FixedRow", "fixedCount": 3, "spacing": [20, 10], "left": 5, "top": 7)");
    EXPECT_EQ(grid->ContentRect()->Size(), Vector2(101 * 120 - 20, 1000));
    EXPECT_EQ(TakeRefreshed(), "0..26");
    EXPECT_EQ(PlaceOf("Content/5"), "125,227 100x100");

    grid->GoToIndex(150);
    app.Step();
    EXPECT_EQ(TakeRefreshed(), "147..176");
    EXPECT_EQ(grid->GetCellShowType(0), CellShowType::Left);
    EXPECT_EQ(grid->GetCellShowType(300), CellShowType::Right);

    Testing::Drag(app, "Page", {-900, 0}, 1);
    EXPECT_TRUE(Testing::FindActive("Content/190"));
}

TEST_F(GridScrollView, OddSettingsDivideByNothing) {
    struct Case {
        int count;
        const char *fields, *shown;
    };
    for (const auto& [count, fields, shown] :
         {Case{10, "", "0..9"}, Case{3, "", "0..2"}, Case{0, "", ""}, Case{50, R"(, "cellSize": [0, 0])", ""},
          Case{50, R"(, "fixedCount": 0)", "0..9"}}) {
        Show(count, fields);
        grid->GoToIndex(0);
        EXPECT_EQ(Position(), Vector2(0)) << count << fields;
        EXPECT_EQ(TakeRefreshed(), shown) << count << fields;
    }
}

TEST_F(GridScrollView, TheCallbackMayChangeTheCountOrDestroyTheGrid) {
    Show(130);
    grid->Init([&](const Ref<Transform>&, int index) {
        if (index == 5) grid->ItemCount(2);
    });
    grid->ItemCount(100);
    EXPECT_EQ(grid->Owner()->GetComponentsInChildren<RectTransform>().size(), 1u + 2);

    grid->Init([&](const Ref<Transform>&, int) { Testing::FindActive("Page")->DestroyNow(); });
    grid->ItemCount(100);
    EXPECT_FALSE(grid);
}

}  // namespace
}  // namespace Mirel::Framework
