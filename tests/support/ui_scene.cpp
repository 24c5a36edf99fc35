/*
 * Brings up the launched scene without its GameRoot, and reads the text of active objects.
 */
#include "tests/support/ui_scene.h"

#include "app/game_root.h"
#include "app/launch.h"
#include "platform/toolkit/text.h"
#include "sdk/core/timer_hub.h"
#include "tests/support/test_pointer.h"

namespace Mirel::Testing {

using namespace App;

void OpenUiScene(TestApp& app) {
    Engine& engine = app.GetEngine();
    Launch();
    GameRoot::Instance().DestroyNow();
    // With GameRoot destroyed, the timer hub is updated here, in each frame's Completions phase.
    engine.EveryFrame(FramePhase::Completions, [] { TimerHub::Instance().Update(); });
}

std::string ShownText(std::string_view path) { return FindActive(path)->GetComponent<Text>()->GetText(); }

}  // namespace Mirel::Testing
