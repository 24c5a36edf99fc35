/*
 * Compares the processor time of dragging through a million rows with that of a thousand. A ratio
 * near 1 means that the cost of a frame does not depend on the length of the list.
 */
#include "bench/figures.h"
#include "platform/toolkit/draw_list.h"
#include "tests/support/test_list.h"
#include "tests/support/test_pointer.h"

namespace Mirel::Bench {
namespace {

// A finger that drags a list up and down around its middle, a line in each frame.
class ScrollingList {
public:
    explicit ScrollingList(int count) {
        Platform::DrawList::Current();
        const auto list = Testing::ShowList(_app);
        list->InitWithData(count, [] { return std::make_shared<Framework::ULoopCellBase>(); });
        // Starting in the middle leaves room to drag both ways.
        list->SetVerticalNormalizedPosition(0.5f);
        _finger.Press("List/View");
    }

    void ThereAndBack() {
        // Twenty moves of 100 and twenty of -100 cancel out, so each iteration starts with the
        // finger where the last one did.
        for (const float step : {100.0f, -100.0f}) {
            for (int frame = 0; frame < 20; ++frame) _finger.MoveBy({0, step});
        }
    }

private:
    Testing::TestApp _app;
    Testing::Finger _finger{_app};
};

void ScrollGrowth(benchmark::State& state) {
    ScrollingList huge(1'000'000), small(1'000);
    state.counters["scroll_growth_ratio"] =
        TimeRatio(state, [&] { huge.ThereAndBack(); }, [&] { small.ThereAndBack(); });
}
BENCHMARK(ScrollGrowth)->Iterations(200);

}  // namespace
}  // namespace Mirel::Bench
