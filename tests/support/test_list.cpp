/*
 * Turns a ListShape into the JSON of a scroll view, its content, one template cell and a
 * scrollbar, and shows it through ShowCanvas. LayoutOf writes the part that depends on the line
 * length; ShowList fills in the direction, the pinned corner and the scrollbar's side.
 */
#include "tests/support/test_list.h"

#include <fmt/core.h>

#include "tests/support/test_canvas.h"

namespace Mirel::Testing {

namespace {

// Answers one component entry without outer braces, to be set among the components of "Content".
std::string LayoutOf(const ListShape& shape) {
    const std::string padding =
        fmt::format(R"("padding": {{"left": {0}, "right": {0}, "top": {0}, "bottom": {0}}})", shape.padding);
    // 0 means a single row or column, which needs no grid.
    if (shape.lineLength == 0) {
        return fmt::format(R"("{}Layout": {{"spacing": {}, {}}})", shape.horizontal ? "Horizontal" : "Vertical",
                           shape.spacing, padding);
    }
    // A horizontal list grows by columns, so its row count is what stays fixed; a vertical one is
    // the reverse.
    const char* fixed = shape.horizontal ? "FixedRowCount" : "FixedColumnCount";
    // A negative length is still written as the count, next to "Flexible".
    return fmt::format(R"("GridLayout": {{"spacing": [{0}, {0}], "constraint": "{1}", "constraintCount": {2}, {3}}})",
                       shape.spacing, shape.lineLength > 0 ? fixed : "Flexible", shape.lineLength, padding);
}

}  // namespace

Platform::Ref<Framework::ULoopScrollView> ShowList(TestApp& app, const ListShape& shape) {
    // Used for both anchors and the pivot, so the content grows away from this corner: upper left
    // by default, upper right for a reversed horizontal list, lower left for a reversed vertical
    // one.
    const char* pinned = !shape.reversed ? "[0, 1]" : shape.horizontal ? "[1, 1]" : "[0, 0]";
    // Doubled braces come out as single ones. Argument 4 completes key names, so "horizontal"
    // gives "horizontalScrollbar" and "horizontalFit"; the booleans print as true and false, which
    // JSON takes as they are.
    ShowCanvas(app, fmt::format(R"({{"name": "List",
        "components": {{
            "RectTransform": {{"sizeDelta": [500, 500]}},
            "ULoopScrollView": {{"viewport": "View", "content": "View/Content", "cellItem": "View/Content/Cell",
                "LoopHorizontal": {0}, "horizontal": {0}, "vertical": {1}, "reverseDirection": {2},
                "movementType": "{3}", "{4}Scrollbar": "Bar", "{4}ScrollbarVisibility": "AutoHide"}}}},
        "children": [
            {{"name": "View",
              "components": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                  "Graphic": {{}}, "RectMask": {{}}}},
              "children": [{{"name": "Content",
                  "components": {{"RectTransform": {{"anchorMin": {5}, "anchorMax": {5}, "pivot": {5}}},
                      "SizeFitter": {{"{4}Fit": "PreferredSize"}}, {6}}},
                  "children": [{{"name": "Cell", "components": {{"RectTransform": {{}}, "Image": {{}}}}}}]}}]}},
            {{"name": "Bar", "components": {{"RectTransform": {{"anchoredPosition": [450, 450]}}, "Scrollbar": {{}}}}}}]}})",
                                shape.horizontal, !shape.horizontal, shape.reversed, shape.movement,
                                shape.horizontal ? "horizontal" : "vertical", pinned, LayoutOf(shape)));
    return At<Framework::ULoopScrollView>("List");
}

}  // namespace Mirel::Testing
