/*
 * Tests the mirel program from outside, by running it in a shell on a small app, and the Host
 * class from inside, for its logging and its window events. The fixture writes the app but leaves
 * it stopped, so that the program or a Host made by the test is what starts it. Script files steer
 * most of the shell runs, which are judged by exit status, printed text and screenshots.
 */
#include "desktop/host.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/base/files.h"
#include "platform/toolkit/button.h"
#include "sdk/core/utils_log.h"
#include "tests/support/test_canvas.h"

namespace Mirel::Desktop {
namespace {

using namespace Testing;
using testing::HasSubstr;

// An installed app whose only screen has a button.
struct HostTest : testing::Test {
    // Both anchors of the button are [0, 1], which ties it to the same corner at any window size.
    // The tests rely on that when they sample the pixel at {25, 25} and click at 5, 5.
    HostTest() {
        app.WriteResource("Scenes/Startup.scene", R"({"objects": [{"name": "Canvas",
            "components": {"RectTransform": {}, "Canvas": {}, "EventSystem": {}}, "children": [{"name": "OK", "components": {
                "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1]}, "Image": {"color": "#00FF00"}, "Button": {}}}]}]})");
    }

    // Runs a shell command in the folder that holds "app" and "data". Answers its status, and keeps what it printed.
    int Shell(const std::string& command) {
        // The build's own bin folder comes first in PATH, so that "mirel" is the program just
        // built. The display variables are removed to make every machine look like one without a
        // display. The braces send the output and errors of the whole command, not just of its
        // last part, to one file.
        const std::string line = "cd '" + folder.string() + "' && PATH='" + (BuildFolder() / "bin").string() +
                                 "':$PATH && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && { " + command +
                                 "; } >output 2>&1";
        const int status = std::system(line.c_str());
        output = ReadFile(folder / "output");
        // The exit status means something only if the shell ended by itself. Any other end becomes
        // -1, which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TestApp app{TestApp::Start::Stopped};
    // Initialised from app, so it has to be declared after it.
    std::filesystem::path folder = app.AppFolder().parent_path();
    std::string output;
};

TEST_F(HostTest, PlaysAScriptWithoutADisplayAndStaysTheSameDevice) {
    // The last step could never be met, so the run ends well only if "quit" stops the script
    // before it.
    WriteFile(folder / "script", "wait Canvas/OK\ntap OK\nshot shots/a.png\nquit\nwait Never\n");
    const std::string command = "mirel --app app --data new --headless --size 200x300 --script script";
    ASSERT_EQ(Shell(command), 0) << output;
    EXPECT_EQ(output, "");
    const Bitmap shot = Bitmap::FromPng(ReadFile(folder / "shots/a.png"));
    EXPECT_EQ(Vector2(shot.width, shot.height), Vector2(200, 300));
    EXPECT_EQ(shot.Sample({25, 25}), Vector4(0, 1, 0, 1));

    // The first run had to make the folder "new" and the id in it. The second must find that id
    // and keep it.
    const std::string id = ReadFile(folder / "new/device-id");
    ASSERT_EQ(Shell(command), 0);
    EXPECT_EQ(ReadFile(folder / "new/device-id"), id);

    // "script" is a file, so no folder of that name can be made for the picture. This fails while
    // the script plays and gives status 1, unlike the status 2 of a bad flag.
    WriteFile(folder / "script", "shot script/a.png");
    EXPECT_EQ(Shell(command), 1);
    EXPECT_THAT(output, HasSubstr("script/a.png"));
}

TEST_F(HostTest, ABadFlagOrFolderGetsOneLineAndStatusTwo) {
    // "jump" is no step, which one case below needs. Another case uses the same file as a parent
    // folder that cannot be one.
    WriteFile(folder / "script", "jump");
    const std::pair<std::string, std::string> cases[] = {
        {"--app app", "--data"},
        {"--app app --data data --fast", "--fast"},
        {"--app nowhere --data data", "nowhere"},
        {"--app data --data data --headless", "ProjectConfig"},
        {"--app app --data script/data", "--data"},
        {"--app app --data data --size 0x5", "--size"},
        {"--app app --data data --ca-file nowhere", "--ca-file"},
        {"--app app --data data --headless --script script", "script:1: jump"},
        {"--app app --data data", "--headless"},
    };
    for (const auto& [flags, complaint] : cases) {
        EXPECT_EQ(Shell("mirel " + flags), 2) << flags;
        EXPECT_THAT(output, HasSubstr(complaint));
        // Exactly one line break means the complaint stands alone, with no usage text or second
        // message around it.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(HostTest, ASignalEndsTheRunProperly) {
    for (const std::string signal : {"INT", "TERM"}) {
        // The screenshot tells the shell that the script is playing, and the wait then keeps the
        // program running until the signal comes.
        WriteFile(folder / "script", "shot " + signal + ".png\nwait Never");
        // The loop also ends when kill -0 finds the process gone, so a crash at the start cannot
        // hang the test. The final wait hands on the program's own status: 0 if it ended in good
        // order, but 130 or 143 if INT or TERM had killed it.
        EXPECT_EQ(Shell("mirel --app app --data data --headless --size 9x9 --script script & "
                        "while kill -0 $! && [ ! -e " +
                        signal + ".png ]; do sleep 0.05; done; kill -" + signal + " $!; wait $!"),
                  0)
            << output;
    }
}

TEST_F(HostTest, ItsDefaultOutputHasTheWarningsAndVerboseAddsTheRest) {
    for (const bool verbose : {false, true}) {
        testing::internal::CaptureStderr();
        {
            // The inner block ends the Host before the captured text is read, so that what it
            // writes while closing is included.
            Host host(
                {.appFolder = app.AppFolder(), .dataFolder = app.DataFolder(), .headless = true, .verbose = verbose});
            MirelSDK::UtilsLog::W("The game has not set LoadingManager::loadGameCompleted");
            MirelSDK::UtilsLog::E("A view is broken");
            MirelSDK::UtilsLog::L("Loaded a view");
        }
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_THAT(written, HasSubstr("[Warning] The game has not set LoadingManager::loadGameCompleted\n"));
        EXPECT_THAT(written, HasSubstr("[Error] A view is broken\n"));
        // Comparing with verbose makes one line demand the message in one round and its absence in
        // the other.
        EXPECT_EQ(written.find("Loaded a view") != std::string::npos, verbose) << written;
    }
}

TEST_F(HostTest, TheWindowPassesOnTheMouseFocusPauseAndQuit) {
    // Notes what the app hears.
    struct Witness : Component {
        // Gaining the focus adds nothing, so the expected text does not depend on whether or when
        // that is reported.
        void OnApplicationFocus(bool focused) override { heard += focused ? "" : " unfocused"; }
        void OnApplicationPause(bool paused) override { heard += paused ? " paused" : " resumed"; }
        void OnApplicationQuit() override { heard += " quit"; }

        static void Click(int x, int y) {
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
                Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        }
        // SDL copies the event into its queue, so the address of a parameter is enough. Nothing is
        // handled until the host runs.
        static void Push(SDL_Event event) { SDL_PushEvent(&event); }

        std::string heard;
    };
    // Has to be set before the Host is made, because SDL chooses its video driver when video
    // starts. The dummy driver needs no display.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    Host host({.appFolder = app.AppFolder(), .dataFolder = app.DataFolder()});
    const auto witness = FindActive("Canvas")->AddComponent<Witness>();
    // The window events are queued from inside the click, so they can only follow it, and the quit
    // comes last.
    At<Button>("OK")->onClick.Add([&] {
        witness->heard += "clicked";
        for (const Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
            Witness::Push({.window = {.type = SDL_WINDOWEVENT, .event = event}});
        }
        Witness::Push({.type = SDL_QUIT});
    });
    volatile std::sig_atomic_t stop = 0;
    // A limit for the case that the quit gets lost: after 30 frames the run stops anyway, and the
    // missing " quit" fails the test instead of hanging it.
    Engine::Current().EveryFrame(FramePhase::Draw, [&] { stop = Engine::Current().FrameCount() > 30; });

    // The window is smaller than the screen, so the button ends before its 50th pixel there.
    Witness::Click(40, 40);
    // Only this click may reach the button. If the first one did too, "clicked" would be noted
    // twice.
    Witness::Click(5, 5);
    host.Run(stop);
    EXPECT_EQ(witness->heard, "clicked unfocused paused resumed quit");
    EXPECT_GE(Engine::Current().FrameCount(), 4);
}

}  // namespace
}  // namespace Mirel::Desktop
