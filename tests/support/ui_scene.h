#pragma once

#include <string>
#include <string_view>

#include "tests/support/test_app.h"

namespace Mirel::Testing {

/// Opens the real start-up scene, and takes its entry object out before it can start the loading pipeline. That leaves
/// panels, pointer input, the language and the real-time timers at work.
void OpenUiScene(TestApp& app);

/// What the active text at the end of that path says. Throws when there is none.
std::string ShownText(std::string_view path);

}  // namespace Mirel::Testing
