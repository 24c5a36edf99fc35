/*
 * A game launch is played through with content installed on the device, newer content published on
 * a test server, and a network that can be slow, cut or absent. The manager is started by Launch
 * and then polled until it no longer asks the loader to wait. The tests separate three outcomes:
 * waiting for the download, starting with what is installed, and a notice that offers only a
 * retry. A preference outlives the launch and decides whether the next one may start without the
 * update.
 */
#include "framework/loading/asset_version_manager.h"

#include <gmock/gmock.h>

#include "framework/locale/locale_manager.h"
#include "platform/content/content_updater.h"
#include "platform/device/preferences.h"
#include "sdk/assets/resource_hub.h"
#include "tests/support/test_network.h"
#include "tests/support/test_pointer.h"
#include "tests/support/ui_scene.h"
#include "tools/packer/pack.h"

namespace Mirel::Framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string Level = "Assets/Levels/first.txt";

// The level's text is what tells one published version from another; everything else in the game
// is the same.
Testing::ContentFiles Game(std::string level) {
    Testing::ContentFiles files = Packer::GameAssets("code");
    files[Level] = std::move(level);
    return files;
}

// The default of -1 keeps a preference that was never written apart from a stored 0.
int StoredForce() { return Preferences::Current().GetInt("NeedDowningVersion", -1); }

struct AssetVersionManagerTest : testing::Test {
    // What is installed and the stored preferences survive the relaunch, so calling this twice
    // plays two launches of one device.
    void Launch() {
        app.Relaunch();
        Testing::OpenUiScene(app);
        ContentUpdater::Current().SetLogging(false);
        AssetVersionManager::Initialize();
    }

    /// Polls as the resource loader does, and answers whether it was let go within that time.
    bool LetsGoWithin(double seconds) {
        return app.RunUntil([] { return !AssetVersionManager::WaitDownloading(); }, seconds);
    }

    // Taking the errors also clears them, so each call sees just the failure since the last one.
    // Exactly one is expected, and the retry button is the only way on.
    void ExpectNoticeAndRetry(const char* reason) {
        EXPECT_FALSE(LetsGoWithin(3));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(Testing::ShownText("txt_comfrim"), LocaleManager::GetText("HotUpdate_retry", Locale::GROUP_LOADING));
        EXPECT_FALSE(Testing::FindActive("btn_close"));
        EXPECT_FALSE(Testing::FindActive("btn_cancel"));
        Testing::Tap(app, "btn_comfrim");
    }

    Testing::TestApp app;
};

// 30,000 bytes at 10,000 a second take three seconds: after two the progress is near 0.6, and two
// more are enough. The force flag is 1 during the download, and the next launch finds it at 0 with
// nothing left to fetch.
TEST_F(AssetVersionManagerTest, NewerContentIsWaitedForHoweverLongItTakesAndOnlyOnce) {
    app.InstallContent(Game("old"));
    app.PublishContent(Game(std::string(30'000, 'n')));
    app.network->bytesPerSecond = 10'000;
    Launch();
    EXPECT_FALSE(LetsGoWithin(2));
    EXPECT_EQ(StoredForce(), 1);
    EXPECT_NEAR(AssetVersionManager::TotalSize(), 30'000, 100);
    EXPECT_NEAR(AssetVersionManager::Progress(), 0.6, 0.1);
    ASSERT_TRUE(LetsGoWithin(2));
    EXPECT_EQ(ResourceHub::LoadText(Level)->size(), 30'000u);

    Launch();
    EXPECT_EQ(StoredForce(), 0);
    EXPECT_TRUE(LetsGoWithin(0.5));
    EXPECT_EQ(AssetVersionManager::TotalSize(), 0);
}

// The check is given up after about 1.5 seconds, before the answer with its delay of 2 arrives.
// The late answer starts no download, as the single content request shows, but it makes the next
// launch wait however slow the network is.
TEST_F(AssetVersionManagerTest, ASlowCheckIsGivenUpButWhatItFindsForcesTheNextLaunch) {
    app.InstallContent(Game("old"));
    app.PublishContent(Game("new"));
    app.network->latencySeconds = 2;
    Launch();
    EXPECT_FALSE(LetsGoWithin(1.4));
    EXPECT_TRUE(LetsGoWithin(0.2));
    app.RunFor(10);
    EXPECT_EQ(app.network->server->Count("/content/"), 1);
    EXPECT_EQ(ResourceHub::LoadText(Level), "old");

    Launch();
    ASSERT_TRUE(LetsGoWithin(10));
    EXPECT_EQ(ResourceHub::LoadText(Level), "new");
}

// Being offline is logged as an error but does not hold up a game that is already installed.
TEST_F(AssetVersionManagerTest, WithoutANetworkAnInstalledGameIsPlayed) {
    app.InstallContent(Game("old"));
    app.device->online = false;
    Launch();
    EXPECT_TRUE(LetsGoWithin(0.5));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("https://game.test/content/Android/1.0.0/version")));
}

// With nothing installed there is no game to fall back on, so each failure leads back to the
// notice.
TEST_F(AssetVersionManagerTest, AFirstLaunchAsksToRetryUntilTheGameHasArrived) {
    app.PublishContent(Game("new"));
    app.device->online = false;
    Launch();
    ExpectNoticeAndRetry("unreachable");
    EXPECT_FALSE(LetsGoWithin(1));

    app.device->online = true;
    app.network->latencySeconds = 0.1;
    app.network->server->Inject({.request = "/content/", .kind = Sandbox::Fault::CutBody, .skip = 2});
    // This notice still comes from the retry made while offline. Tapping it starts the first
    // attempt over the network, which then breaks on the cut body.
    ExpectNoticeAndRetry("unreachable");
    ExpectNoticeAndRetry("broke");

    // A delay that would end the check of an installed game must not end this one.
    app.network->latencySeconds = 2;
    ASSERT_TRUE(LetsGoWithin(10));
    EXPECT_EQ(ResourceHub::LoadText(Level), "new");
    EXPECT_FALSE(Testing::FindActive("btn_comfrim"));
}

TEST_F(AssetVersionManagerTest, AForcedUpdateIsNotEscapedByGoingOffline) {
    app.InstallContent(Game("old"));
    app.PublishContent(Game("new"));
    Launch();
    // The launch is broken off as soon as the flag is stored, before the download is done. The old
    // version is installed, yet the next launch offline may not start it.
    ASSERT_TRUE(app.RunUntil([] { return StoredForce() == 1; }));

    app.device->online = false;
    Launch();
    ExpectNoticeAndRetry("unreachable");
}

}  // namespace
}  // namespace Mirel::Framework
