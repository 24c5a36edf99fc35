#pragma once

#include <string>

#include "framework/scroll/u_loop_scroll_view.h"
#include "tests/support/test_app.h"

namespace Mirel::Testing {

/// How a recycling list is authored. Its view is 500 by 500, and its cells are 100 by 100.
struct ListShape {
    bool horizontal = false;
    bool reversed = false;
    int lineLength = 0;  ///< Above 0 for a fixed grid, below for a flexible one.
    float spacing = 0;
    int padding = 0;  ///< On every side.
    std::string movement = "Elastic";
};

/// Shows a canvas with an empty list "List", whose parts are "List/View/Content", "List/Bar" and the template "Cell".
/// One unit of the wheel moves it by one.
Platform::Ref<Framework::ULoopScrollView> ShowList(TestApp& app, const ListShape& shape = {});

}  // namespace Mirel::Testing
