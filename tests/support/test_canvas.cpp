/*
 * Opens a scene with one canvas from JSON text and tells where its objects ended up. The screen
 * gets its size before the scene opens, and the frame run afterwards lets the layout settle before
 * a test measures.
 */
#include "tests/support/test_canvas.h"

#include <fmt/core.h>

#include "platform/content/built_in_resources.h"
#include "platform/content/object_template.h"
#include "platform/device/screen.h"

namespace Mirel::Testing {

using namespace Platform;

void ShowCanvas(TestApp& app, std::string_view children) {
    app.GetEngine();
    Screen::Current().Resize(1000, 1000);
    const std::string scene = R"({"objects": [
        {"name": "Input", "components": {"EventSystem": {}}},
        {"name": "Canvas", "components": {"RectTransform": {}, "Canvas": {}}, "children": [)" +
                              std::string(children) + "]}]}";
    SceneFile::Decode({"Test.scene", scene, BuiltInResources::Current()})->Open();
    app.Step();
}

std::string PlaceOf(std::string_view path) {
    const auto rect = At<RectTransform>(path);
    const RectTransform& parent = *rect->Parent().As<RectTransform>();
    const Rect box = rect->BoundsIn(parent), frame = parent.GetRect();
    // Rounds to a tenth; adding 0.0f turns -0 into 0, so the text never reads "-0".
    const auto tidy = [](float number) { return std::round(number * 10) / 10 + 0.0f; };
    // y points up, so the top is the gap between the upper edges: a parent reaching 1000 and a box
    // reaching 900 give 100.
    return fmt::format("{},{} {}x{}", tidy(box.x - frame.x), tidy(frame.Max().y - box.Max().y), tidy(box.width),
                       tidy(box.height));
}

}  // namespace Mirel::Testing
