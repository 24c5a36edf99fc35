/*
 * Counts the allocations of frames in which nothing changes on a screen full of laid-out text. The
 * canvas is built from JSON and stepped a few times before the counting starts.
 */
#include "bench/figures.h"
#include "platform/toolkit/draw_list.h"
#include "tests/support/test_canvas.h"

namespace Mirel::Bench {
namespace {

// A scrolling list of a hundred buttons with wrapped labels, which nobody touches.
void IdleScreen(benchmark::State& state) {
    std::string rows;
    for (int row = 0; row < 100; ++row) {
        // A comma goes before every row but the first, as JSON allows none after the last.
        rows += std::string(row == 0 ? "" : ",") + R"({"components": {"RectTransform": {}, "Image": {}, "Button": {}},
            "children": [{"components": {"RectTransform": {}, "Text": {"text": "A label on several lines"}}}]})";
    }
    Testing::TestApp app;
    Platform::DrawList::Current();
    Testing::ShowCanvas(app, R"({"components": {"RectTransform": {}, "RectMask": {}, "ScrollRect": {"content": "Rows"}},
        "children": [{"name": "Rows", "children": [)" +
                                 rows + R"(],
            "components": {"RectTransform": {}, "VerticalLayout": {}, "SizeFitter": {"verticalFit": "PreferredSize"}}}]})");
    // These frames keep the allocations of the first layout out of the count.
    app.StepFrames(5);

    uint64_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const uint64_t before = AllocationCount();
        app.Step();
        allocations += AllocationCount() - before;
    }
    // This is the sum over all frames, not a mean: one allocation in each of the 600 would give
    // 600.
    state.counters["idle_screen_allocations"] = static_cast<double>(allocations);
}
BENCHMARK(IdleScreen)->Iterations(600);

}  // namespace
}  // namespace Mirel::Bench
