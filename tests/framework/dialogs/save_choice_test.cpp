/*
 * A player whose device and server hold different saves has to pick one, and these tests walk
 * through that choice. The fixture signs in twice against one server to create the conflict, then
 * opens the UI. From there a card is picked, a second dialog counts down five seconds, and only
 * then does its confirm button settle the matter. The tests look at which level the player ends up
 * with and at which other panels are still open afterwards.
 */
#include <gmock/gmock.h>

#include "framework/dialogs/ui_check_updata_panel.h"
#include "framework/dialogs/ui_notice_panel.h"
#include "framework/dialogs/ui_select_profile_panel.h"
#include "framework/dialogs/ui_select_profilet_confirm_panel.h"
#include "framework/dialogs/ui_wait_panel.h"
#include "framework/ui/ui_manager.h"
#include "sdk/account/passport_hub.h"
#include "sdk/core/utils_time.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_player_info.h"
#include "sdk/records/standard_sections.h"
#include "tests/support/test_network.h"
#include "tests/support/test_pointer.h"
#include "tests/support/ui_scene.h"

namespace Mirel::Framework {
namespace {

using namespace Profile;
using enum UIOperation;
using testing::ElementsAre;
using Testing::FindActive;
using Testing::ShownText;
using Testing::Tap;

/// This device is at level 3 with 40 coins, and meets a server save of level 9.
struct SaveChoiceTest : testing::Test {
    // The order makes the conflict: the earlier device shares this app's server and leaves a save
    // of level 9 there, so that signing in here at level 3 meets a different one.
    SaveChoiceTest() {
        Testing::TestApp earlierDevice;
        earlierDevice.network->server = app.network->server;
        SignInAt(earlierDevice, 9);
        SignInAt(app, 3);
        auto coins = std::make_shared<ItemData>();
        coins->Count = 40;
        Player().ItemDataDic->Set(ITEMID::COIN, coins);
        EXPECT_TRUE(ProfileHub::Instance().IsProfileConflict());
        Testing::OpenUiScene(app);
    }

    // The hubs are reached through Instance() and not through `device`, so its engine is asked for
    // before them. The level has to be set after the sections are created and before the login,
    // which is when the save meets the server's; the second that follows gives the requests time
    // to finish.
    static void SignInAt(Testing::TestApp& device, int level) {
        device.GetEngine();
        UtilsTime::Init();
        ProfileHub::Instance().Init(CreateStandardSections());
        Player().Level = level;
        PassportHub::Instance().Init();
        PassportHub::Instance().Login([](bool) {}, nullptr, "test");
        device.RunFor(1);
    }

    static ProfilePlayerInfo& Player() { return *ProfileHub::Instance().GetProfile<ProfilePlayerInfo>(); }
    static UIManager& Manager() { return UIManager::Instance(); }

    static std::vector<std::string> OpenNames() {
        std::vector<std::string> names;
        for (const auto& panel : Manager().OpenList()) names.push_back(panel->Name());
        return names;
    }

    /// `card` is the background of the one to pick.
    void Choose(std::string_view card) {
        // The figures for the server's card are handed in here and not read from the server, so
        // 700 coins and 12 diamonds appear only in the dialogs.
        Manager().Open<UISelectProfilePanel>(Auto, ServerProfileData{.level = 9, .coins = 700, .diamod = 12});
        Tap(app, card);
        Tap(app, "btn_confirm");
        app.Step();
    }

    // The button does nothing during the five seconds of the countdown, hence the wait of slightly
    // more.
    void WaitAndConfirm() {
        app.RunFor(5.2);
        Tap(app, "btn_confirm");
    }

    Testing::TestApp app;
};

constexpr std::string_view ServerCard = "img_backgroundRed";
constexpr std::string_view DeviceCard = "img_backgroundBlue";

// After 2.5 of the 5 seconds the label reads 3, and a tap leaves the conflict unsettled. Going
// back keeps the picked card, and confirming again starts from 5 and not from where the first
// countdown stood.
TEST_F(SaveChoiceTest, GoingBackKeepsTheChoiceAndStartsTheCountdownAnew) {
    Choose(DeviceCard);
    EXPECT_EQ(ShownText("up/txt_title"), "This device");
    EXPECT_EQ(ShownText("txt_level"), "Level 3");
    EXPECT_EQ(ShownText("txt_gold"), "40");
    EXPECT_EQ(ShownText("txt_diamod"), "0");
    app.RunFor(2.5);
    EXPECT_EQ(ShownText("txt_confirmGrey"), "Continue(3)");
    Tap(app, "btn_confirm");
    EXPECT_TRUE(ProfileHub::Instance().IsProfileConflict());

    Tap(app, "btn_back");
    EXPECT_EQ(Manager().GetOpenPanel<UISelectProfilePanel>()->GetSelectType(), SelectProfileType::DeviceProfile);
    Choose(ServerCard);
    EXPECT_EQ(ShownText("txt_gold"), "700");
    EXPECT_EQ(ShownText("txt_confirmGrey"), "Continue(5)");
    app.RunFor(5.2);
    EXPECT_FALSE(FindActive("txt_confirmGrey"));
    EXPECT_EQ(ShownText("txt_confirm"), "Continue");
}

// The device's save is already in use, so nothing has to be reloaded and the wait overlay opened
// before the choice stays.
TEST_F(SaveChoiceTest, KeepingTheDevicesSaveClosesNothingElse) {
    UIWaitPanel::TryOpen(60);
    Choose(DeviceCard);
    WaitAndConfirm();
    EXPECT_FALSE(ProfileHub::Instance().IsProfileConflict());
    EXPECT_EQ(Player().Level.Get(), 3);
    EXPECT_THAT(OpenNames(), ElementsAre("UIWaitPanel"));
}

// Taking the other save closes open panels, the wait overlay among them. A notice that loading
// waits for and a forced update are spared, because closing them would let the player past
// something that must be answered.
TEST_F(SaveChoiceTest, TakingTheServersSaveLeavesWhatTheAppDependsOn) {
    UIWaitPanel::TryOpen(60);
    UINoticePanel::Open({.loadingWaits = true});
    Manager().Open<UICheckUpdataPanel>(Auto, CheckUpdataData{true});
    Choose(ServerCard);
    WaitAndConfirm();
    EXPECT_EQ(Player().Level.Get(), 9);
    EXPECT_THAT(OpenNames(), ElementsAre("UINoticePanel", "UICheckUpdataPanel"));
}

// The counterpart of the test above: the same two panels without `loadingWaits` and without force
// are closed as well.
TEST_F(SaveChoiceTest, TakingTheServersSaveClosesAnOrdinaryNoticeAndASuggestedUpdate) {
    UINoticePanel::Open({});
    Manager().Open<UICheckUpdataPanel>(Auto, CheckUpdataData{false});
    Choose(ServerCard);
    WaitAndConfirm();
    EXPECT_THAT(OpenNames(), testing::IsEmpty());
}

TEST_F(SaveChoiceTest, TheCountdownStopsWhenSomethingElseClosesItsDialog) {
    Choose(ServerCard);
    // Holding the panel keeps the object alive after its view is destroyed, so the last line can
    // ask it for its transform.
    const auto dialog = Manager().GetOpenPanel<UISelectProfiletConfirmPanel>();
    Manager().CloseAll();
    app.RunFor(6);  // A tick would reach for the destroyed view, and fail the test through the error log.
    EXPECT_FALSE(dialog->GetTransform());
}

}  // namespace
}  // namespace Mirel::Framework
