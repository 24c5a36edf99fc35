/*
 * Checks how a script is read and played. Bad lines are refused by the constructor, with the file
 * name and line number in the message, while a step that cannot be done yet is tried again by
 * later calls of Advance until it succeeds or its time runs out.
 */
#include "desktop/script.h"

#include <gmock/gmock.h>

#include "platform/toolkit/button.h"
#include "tests/support/test_canvas.h"

namespace Mirel::Desktop {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace Platform;

TEST(Script, RefusesALineThatIsNoStep) {
    for (const std::string line : {"press A", "wait", "quit now", "sleep soon", "sleep -1", "sleep nan"}) {
        // A Windows line ending and an empty line come first, and both must count for the bad line
        // to be number 3.
        EXPECT_THAT([&] { Script("play.txt", "wait A\r\n\n" + line, {}); },
                    ThrowsMessage<DataError>(HasSubstr("play.txt:3: " + line)));
    }
}

TEST(Script, ALineThatBeginsWithAHashIsAComment) {
    TestApp app;
    Script script("play.txt", "# Only quits.\n  #quit now\nquit", {});
    script.Advance();
    EXPECT_TRUE(Engine::Current().QuitRequested());
    // The comments still count as lines.
    EXPECT_THAT([] { Script("play.txt", "#\n# sleep\nsleep", {}); },
                ThrowsMessage<DataError>(HasSubstr("play.txt:3: sleep")));
}

TEST(Script, ATapWaitsForTheCoverToGoAndAStepGivesUpAfterTwentySeconds) {
    TestApp app;
    ShowCanvas(app, R"({"name": "OK", "components": {"RectTransform": {}, "Image": {}, "Button": {}}},
                       {"name": "Cover", "components": {"RectTransform": {}, "Image": {}}})");
    At<Button>("OK")->onClick.Add([] { FindActive("OK")->SetActive(false); });
    int shots = 0;
    // The sleep outlasts the 20 second limit, which must not apply to it. After 40 seconds the tap
    // has waited for about 15, still within its limit. The last step names only the tail of
    // "Canvas", which must not match Canvas/Input.
    Script script("s", "sleep 25\ntap Canvas/OK\ngone OK\nshot a.png\nwait vas/Input",
                  [&](const std::string&) { ++shots; });
    const auto play = [&](int seconds) {
        for (int frame = 0; frame < seconds * 10; ++frame) {
            app.Step(0.1);
            script.Advance();
        }
    };
    play(40);
    EXPECT_EQ(shots, 0);
    FindActive("Cover")->SetName("Input");
    At<Graphic>("Canvas/Input")->SetRaycastTarget(false);
    // Once the cover lets touches through, the tap, the check that OK is gone and the shot all
    // succeed. The last step then waits for 19 seconds, and the 2 seconds below take it past its
    // limit.
    play(19);
    EXPECT_EQ(shots, 1);
    EXPECT_THAT([&] { play(2); }, ThrowsMessage<StateError>(HasSubstr("s:5: wait vas/Input")));
}

}  // namespace
}  // namespace Mirel::Desktop
