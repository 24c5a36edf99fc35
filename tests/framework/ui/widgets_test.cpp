/*
 * Drives buttons, texts and toasts through simulated fingers and frames, and reads the results
 * from the live view. The fixture opens panel A and lets its two buttons append L or R to a shared
 * string, so the order and number of accepted clicks can be compared as text. Input takes effect
 * as the app steps, hence the steps between pressing, releasing and checking.
 */
#include "framework/ui/ui_button.h"
#include "framework/ui/ui_text.h"
#include "framework/ui/ui_tips_float.h"
#include "platform/toolkit/event_system.h"
#include "platform/toolkit/pointer_input.h"
#include "sandbox/packages/simulated_android.h"
#include "sdk/device/haptics_hub.h"
#include "sdk/sound/sound_hub.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Mirel::Framework::PanelTests {
namespace {

using Testing::FindActive;
using Testing::Finger;
using Testing::ShownText;
using Testing::Tap;

struct WidgetsTest : PanelFixture {
    WidgetsTest() {
        Open<A>();
        ButtonAt("left")->onClick.Add([this] { clicks += 'L'; });
        ButtonAt("right")->onClick.Add([this] { clicks += 'R'; });
    }

    static Ref<UIButton> ButtonAt(std::string_view path) { return FindActive(path)->GetComponent<UIButton>(); }

    /// Both buttons are pressed, and then let go within one frame.
    void TapBothAtOnce() {
        app.Step();
        const Vector2 left = *EventSystem::FindPointOn("left");
        const Vector2 right = *EventSystem::FindPointOn("right");
        PointerInput& input = PointerInput::Current();
        input.Press(0, left);
        input.Press(1, right);
        // The presses need a frame of their own, so that both releases then fall into the next one
        // and compete for it.
        app.Step();
        input.Release(0, left);
        input.Release(1, right);
        app.Step();
    }

    std::string clicks;
};

TEST_F(WidgetsTest, OneClickAFrameIsAcceptedWhateverTheTimeScale) {
    for (const float timeScale : {0.0f, 1.0f, 100.0f}) {
        app.GetEngine().SetTimeScale(timeScale);
        TapBothAtOnce();
        Tap(app, "right");
        // L comes from the double release, whose R is dropped; the R comes from the single tap
        // after it. The exchange empties the string for the next time scale.
        EXPECT_EQ(std::exchange(clicks, ""), "LR") << timeScale;
    }
    // The left button still uses up the frame's one click although it can't be interacted with, so
    // the right one stays silent too.
    ButtonAt("left")->SetInteractable(false);
    TapBothAtOnce();
    EXPECT_EQ(clicks, "");
}

TEST_F(WidgetsTest, AClickCancelsTheOnePendingUnderAnotherFinger) {
    Finger first(app, 0), second(app, 1);
    first.Press("left");
    second.Press("right");
    // The finger that came down last is let go first and gets its click; the earlier press is then
    // void, so releasing it adds no L.
    second.Release();
    first.Release();
    EXPECT_EQ(clicks, "R");
}

TEST_F(WidgetsTest, EveryClickVibratesAndOnlyAnInteractableButtonAsksForItsSound) {
    int vibrations = 0;
    app.android->onVibrate.Add([&](const auto&) { ++vibrations; });
    HapticsHub::Instance().Init();
    SoundHub::Instance().SetAudioOn(true);
    // No such clip can be loaded, so the error that names it is the proof that the button asked
    // for its sound.
    ButtonAt("left")->SoundPath = "Assets/left.mp3";
    ButtonAt("right")->SetInteractable(false);
    Tap(app, "right");
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    Tap(app, "left");
    EXPECT_THAT(app.TakeErrors(), testing::Contains("AudioClip is null:Assets/left.mp3"));
    EXPECT_EQ(vibrations, 2);
}

TEST_F(WidgetsTest, AButtonMayDestroyItsOwnViewAtOnce) {
    // This listener runs after the one from the constructor, so L is already written when the view
    // goes away in the middle of the click.
    ButtonAt("left")->onClick.Add([] { FindActive("A")->DestroyNow(); });
    Tap(app, "left");
    EXPECT_EQ(clicks, "L");
}

TEST_F(WidgetsTest, TextsFollowASwitchOfLanguageWithTheirArgumentsAndFont) {
    const auto text = UIBase::Load("Common/UILabel")->Owner()->GetComponent<UIText>();
    text->SetLocale("savefile_level", "loading", {"5"});
    text->SetLocale("", "loading");
    EXPECT_EQ(text->GetText(), "Level 5");

    ButtonAt("left")->onClick.Add([] { LocaleManager::SetLanguage(SystemLanguage::ChineseSimplified); });
    Tap(app, "left");
    EXPECT_EQ(text->GetText(), "等级 5");
    EXPECT_EQ(text->GetFont()->Name(), "zh");
}

TEST_F(WidgetsTest, ANewToastRestartsThePopAndLetsClicksThrough) {
    UITipsFloat::ShowKey("str_id_Profile_idTips", "loading");
    EXPECT_EQ(ShownText("UICanvas_1001/UITipsFloat/Content/text"), "Player ID copied");
    app.RunFor(0.9);
    const auto content = FindActive("UITipsFloat/Content")->GetTransform();
    EXPECT_EQ(content->LocalScale(), Vector3(1));
    EXPECT_FALSE(Testing::CanHit("UITipsFloat"));

    UITipsFloat::ShowMsg("Plain");
    // The toast is reused, not loaded again: the same content object is back at scale 0, from
    // where the pop starts anew.
    EXPECT_EQ(content->LocalScale(), Vector3(0));
    LocaleManager::SetLanguage(SystemLanguage::ChineseSimplified);
    // The toast is still up 1.25 seconds after the second message and gone at 1.35. Counted from
    // the first message it would be 2.15 seconds, so the new message has restarted the time as
    // well.
    app.RunFor(1.25);
    EXPECT_EQ(ShownText("Content/text"), "Plain");
    app.RunFor(0.1);
    EXPECT_FALSE(FindActive("UITipsFloat"));

    UITipsFloat::ShowMsg("Cut short");
    UITipsFloat::Release();
    UITipsFloat::ShowMsg("Loaded again");
    app.Step();
    // Release gave up the old object, so the next message had to load a new one and the old
    // reference is now empty.
    EXPECT_FALSE(content);
    EXPECT_EQ(ShownText("Content/text"), "Loaded again");
}

}  // namespace
}  // namespace Mirel::Framework::PanelTests
