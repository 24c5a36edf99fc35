#pragma once

#include <gtest/gtest.h>

#include "tests/support/test_canvas.h"
#include "tests/support/test_list.h"

namespace Mirel::Framework {

/// A recycling list on a real canvas, with cells that count what happens to them.
class ListFixture : public testing::Test {
protected:
    struct Cell : ULoopCellBase {
        explicit Cell(ListFixture& test) : fixture(test) {}

        void Init() override {
            ++fixture.made;
            if (fixture.onInit) fixture.onInit(*this);
        }
        void ChangeCell(int index) override {
            shown = index;
            ++fixture.bound;
            if (fixture.onBind) fixture.onBind(*this);
        }
        void OnCellReceive() override { ++fixture.pooled; }
        void OnCellDestory() override { ++fixture.destroyed; }

        ListFixture& fixture;
        int shown = 0;
    };

    void Show(int count, const Testing::ListShape& shape = {}) {
        list = Testing::ShowList(app, shape);
        axis = shape.horizontal ? AxisX : AxisY;
        made = 0;
        list->InitWithData(count, [this] { return std::make_shared<Cell>(*this); });
        app.Step();
    }

    /// Moves on by that distance, towards the later items.
    void Wheel(float distance) { Testing::Scroll(app, "List/View", {0, axis == AxisY ? -distance : distance}); }

    std::pair<int, int> Window() const { return {list->ItemTypeStart(), list->ItemTypeEnd()}; }
    float ViewLength() const { return list->ViewRect()->Size()[axis]; }

    /// Where an item is, from the view's top or left edge.
    Span Place(int index) const {
        EXPECT_TRUE(list->GetCellByIndex(index)) << index;
        const Span item = Span::Of(list->GetBounds4Item(index), axis);
        const float origin = Span::Of(list->ViewRect()->GetRect(), axis).start;
        return {item.start - origin, item.end - origin};
    }

    Testing::TestApp app;
    Ref<ULoopScrollView> list;
    Axis axis = AxisY;
    Callback<Cell&> onInit, onBind;
    int made = 0, bound = 0, pooled = 0, destroyed = 0;
};

}  // namespace Mirel::Framework
