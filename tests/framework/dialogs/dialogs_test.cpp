/*
 * Notices, update and network prompts and the wait overlay are opened in a real UI scene and
 * worked by tapping their buttons by object name. Callbacks leave a letter in a string, which
 * shows both whether they ran and in what order. What is checked throughout is when a dialog
 * closes, what may replace it, and what happens to requests that arrive while it is open.
 */
#include <gmock/gmock.h>

#include "framework/dialogs/ui_check_net_panel.h"
#include "framework/dialogs/ui_check_updata_panel.h"
#include "framework/dialogs/ui_notice_panel.h"
#include "framework/dialogs/ui_wait_panel.h"
#include "framework/ui/ui_manager.h"
#include "tests/support/test_pointer.h"
#include "tests/support/ui_scene.h"

namespace Mirel::Framework {
namespace {

using enum UIOperation;
using Testing::FindActive;
using Testing::ShownText;
using Testing::Tap;

struct DialogsTest : testing::Test {
    DialogsTest() { Testing::OpenUiScene(app); }

    static UIManager& Manager() { return UIManager::Instance(); }
    // The action writes to the fixture through `this`, so it must not be run after the test has
    // ended.
    Action Note(char answer) {
        return [this, answer] { answers += answer; };
    }

    Testing::TestApp app;
    std::string answers;
};

// The close button has no callback, so three rounds leave only "oc". The cancel label is not given
// and falls back to its default text.
TEST_F(DialogsTest, EachButtonOfANoticeRunsItsOwnCallbackAndCloses) {
    for (const char* button : {"btn_comfrim", "btn_cancel", "btn_close"}) {
        UINoticePanel::Open({.cancelEnable = true, .okCb = Note('o'), .okText = "Yes", .cancelCb = Note('c')});
        EXPECT_EQ(ShownText("txt_comfrim"), "Yes");
        EXPECT_EQ(ShownText("txt_cancel"), "Cancel");
        Tap(app, button);
        EXPECT_FALSE(Manager().IsOpen<UINoticePanel>()) << button;
        app.Step();
    }
    EXPECT_EQ(answers, "oc");
}

// With no close button, no cancel button and an OK that does not close, the callback runs but the
// notice stays, and a tap elsewhere does not dismiss it either.
TEST_F(DialogsTest, ANoticeCanLeaveThePlayerNoWayOut) {
    UINoticePanel::Open({.closeEnable = false, .okCb = Note('o'), .okClose = false});
    EXPECT_FALSE(FindActive("btn_close"));
    EXPECT_FALSE(FindActive("btn_cancel"));
    Tap(app, "btn_comfrim");
    Testing::TapAt(app, {20, 20});
    EXPECT_EQ(answers, "o");
    EXPECT_TRUE(Manager().IsOpen<UINoticePanel>());
}

// One notice is visible at a time and the rest wait in the order they were asked for, whichever
// way they were opened. Number 4 is asked for from the callback of 1, when 2 and 3 are already
// waiting, so it comes last.
TEST_F(DialogsTest, NoticesAskedForMeanwhileAreShownInTurn) {
    UINoticePanel::Open({.desc = "1", .okCb = [&] { UINoticePanel::Open({.desc = "4", .okCb = Note('4')}); }});
    Manager().Open<UINoticePanel>(Click, NoticeData{.desc = "2", .okCb = Note('2')});
    UINoticePanel::Open({.desc = "3", .okCb = Note('3')});
    for (const char* expected : {"1", "2", "3", "4"}) {
        EXPECT_EQ(ShownText("txt_decs"), expected);
        Tap(app, "btn_comfrim");
        app.Step();
    }
    EXPECT_EQ(answers, "234");
    EXPECT_FALSE(FindActive("UINoticePanel"));
}

// Only the notice on screen is closed; the waiting one appears within the next two frames.
TEST_F(DialogsTest, ClosingEverythingDoesNotDropANoticeThatWasNeverShown) {
    UINoticePanel::Open({.desc = "1"});
    UINoticePanel::Open({.desc = "2"});
    Manager().CloseAll();
    app.StepFrames(2);
    EXPECT_EQ(ShownText("txt_decs"), "2");
}

// A suggested update can be closed by the player, a forced one cannot.
TEST_F(DialogsTest, AForcedUpdateTakesOverASuggestedOneForGood) {
    Manager().Open<UICheckUpdataPanel>(Auto, CheckUpdataData{false});
    Tap(app, "btn_close");
    EXPECT_FALSE(Manager().IsOpen<UICheckUpdataPanel>());

    Manager().Open<UICheckUpdataPanel>(Auto, CheckUpdataData{false});
    app.RunFor(0.5);
    Testing::Finger onClose(app);
    onClose.Press("btn_close");
    // The requests arrive while a finger is down on the close button. Releasing it must no longer
    // close the dialog, and the later suggested request must not loosen the forced one.
    for (const bool forced : {true, false}) Manager().Open<UICheckUpdataPanel>(Auto, CheckUpdataData{forced});
    onClose.Release();
    EXPECT_FALSE(FindActive("btn_close"));
    Tap(app, "btn_comfrim");
    EXPECT_THAT(app.device->openedUrls, testing::ElementsAre("https://store.test/mirel"));
    EXPECT_TRUE(Manager().IsOpen<UICheckUpdataPanel>());
}

// The callback opens the same panel while it is being closed, and that new opening has to win. The
// second opening carries no callback, so the next tap closes it for good.
TEST_F(DialogsTest, TheNetworkDialogsCallbackMayOpenItAgain) {
    Manager().Open<UICheckNetPanel>(Auto, CheckNetData{[&] { Manager().Open<UICheckNetPanel>(Auto); }});
    Tap(app, "btn_comfrim");
    EXPECT_TRUE(Manager().IsOpen<UICheckNetPanel>());
    app.Step();
    Tap(app, "btn_comfrim");
    EXPECT_FALSE(Manager().IsOpen<UICheckNetPanel>());
}

TEST_F(DialogsTest, TheWaitOverlayEndsAtItsOwnTimeOutOrWhenToldTo) {
    // A time-out of 0 still shows the overlay briefly: it is there after 0.05 seconds and gone by
    // 0.15.
    UIWaitPanel::TryOpen(0);
    app.RunFor(0.05);
    EXPECT_TRUE(FindActive("UIWait/UIWinBG"));
    app.RunFor(0.1);
    EXPECT_FALSE(FindActive("UIWait"));

    UIWaitPanel::TryOpen(1);
    UIWaitPanel::TryClose();
    // The time-out of the first opening must not end the second: the overlay is open at 1.9
    // seconds and closed at 2.1.
    UIWaitPanel::TryOpen(2);
    app.RunFor(1.9);
    EXPECT_TRUE(Manager().IsOpen<UIWaitPanel>());
    app.RunFor(0.2);
    EXPECT_FALSE(Manager().IsOpen<UIWaitPanel>());
}

}  // namespace
}  // namespace Mirel::Framework
