/*
 * Runs the whole start of the app against a simulated device, network and game server, and checks
 * what the player sees, what is logged and which content release ends up installed. A test
 * prepares the stopped app and the server, starts the app and steps it until a panel or the game
 * appears. The helpers in the middle pack releases, put them on the server or straight onto the
 * device, and alter files and preferences between runs. Much state sits in singletons of the
 * running app, so those are read only while an app runs. Later tests cover save conflicts,
 * restarts, sign-in, notices and size texts.
 */
#include "app/launch.h"

#include <gmock/gmock.h>

#include "app/aot_metadata_manifest.h"
#include "framework/loading/hot_update_load.h"
#include "framework/loading/loader_resource.h"
#include "framework/loading/loading_manager.h"
#include "framework/loading/utils_loading.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/signature.h"
#include "platform/content/content_store.h"
#include "platform/content/game_module.h"
#include "platform/device/preferences.h"
#include "platform/engine/object_search.h"
#include "platform/toolkit/text.h"
#include "sandbox/packages/simulated_analytics.h"
#include "sandbox/packages/simulated_android.h"
#include "sandbox/packages/simulated_sign_in.h"
#include "sdk/account/passport_hub.h"
#include "sdk/codec/utils_player_id.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/events/events.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/protocol/messages.h"
#include "tests/support/analytics_log.h"
#include "tests/support/facade_log.h"
#include "tests/support/sample_game.h"
#include "tests/support/test_network.h"
#include "tests/support/test_pointer.h"
#include "tests/support/ui_scene.h"
#include "tools/packer/release.h"

namespace Mirel::App {
namespace {

using namespace Testing;
using Profile::ProfileHub;
using Sandbox::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// These paths are matched against object names in the scene, so each segment must keep the
// spelling used there.
constexpr auto NoticeOk = "UINoticePanel/Root/trans_bottom/btn_comfrim";
constexpr auto NoticeText = "UINoticePanel/Root/trans_content/txt_decs";
// Preference that is 1 while a newer release is still awaited. Launches that reach the game are
// expected to leave it at 0.
constexpr auto ForceKey = "NeedDowningVersion";
constexpr auto SaveWith77Coins = R"({"ProfilePlayerInfo": {"_ItemDataDic": {"1": {"_ItemId": 1, "_Count": 77}}}})";

// The app is still stopped when a test body begins, so device facts, installed content and server
// faults can be set before the first launch.
struct LaunchTest : testing::Test {
    LaunchTest() { app.PublishContent(SampleContent()); }

    // Returns as soon as the object is active, and false once the time is used up. An expectation
    // that something does not show therefore also lets that much time pass.
    bool Shows(std::string_view path, double seconds = 30) {
        return app.RunUntil([path] { return static_cast<bool>(FindActive(path)); }, seconds);
    }

    // Also serves as a relaunch when the app already runs. A failed assertion in it returns from
    // this helper only, and the calling test goes on.
    void Play() {
        StartApp(app);
        ASSERT_TRUE(app.RunUntil(IsInGame));
    }

    // Edits the first player on the server, so a sign-in must have created one: the tests call
    // Play before this.
    void PutOnServer(std::string document, bool forced) {
        server.EditPlayer(server.Players().at(0).id,
                          [&](Sandbox::Player& player) { player.profile = {std::move(document), 100'000, forced}; });
    }

    // Moves the local save one version on and then asks for a sync, so that the device meets
    // whatever PutOnServer left there without waiting for a regular one.
    static void PushNow() {
        ProfileHub::Instance().SetLocalVersion(ProfileHub::Instance().LocalVersion() + 1);
        ProfileHub::Instance().SetSyncForceRemote(true);
    }

    // The label alone is not enough, because the game's panel is already active under the loading
    // panel before the game counts as started.
    bool PlaysWithCoins(std::string_view coins) {
        return app.RunUntil([coins] { return IsInGame() && ShownText("SamplePanel/txt_coins") == coins; });
    }

    // Each "loading" event so far, as its step and its pause flag.
    std::vector<std::string> LoadingSteps() const {
        // Taking the entries empties the log, so a second call in the same test answers only the
        // steps sent since the first.
        std::vector<std::string> steps;
        for (const AnalyticsEntry& entry : TakeAnalytics(app, "ThinkingAnalytics")) {
            if (entry.name != "loading") continue;
            // The result of Find is used at once, so every "loading" event must carry both keys.
            const auto number = [&](const char* key) { return entry.parameters.Find(key)->ToString(); };
            steps.push_back(number("step_id") + ":" + number("is_return"));
        }
        return steps;
    }

    TestApp app{TestApp::Start::Stopped};
    // Bound through app.network, so it has to be declared after app: members are initialized in
    // the order of their declaration.
    Sandbox::GameServer& server = *app.network->server;
};

TEST_F(LaunchTest, TheFirstLaunchDownloadsTheGameAndALaterOneNeedsNoServer) {
    // A limited speed makes the download last long enough for the loading panel and its "0 B" text
    // to be seen.
    app.network->bytesPerSecond = 2e6;
    StartApp(app);
    std::vector<float> progress;
    MessageDispatch::Instance().AddEventListener<float>(MessageCoreType::VersionCheckProgress,
                                                        [&](float value) { progress.push_back(value); });
    ASSERT_TRUE(Shows("UILoading/SafeArea/PlayerId"));
    Tap(app, "ButtonIdCopy");
    EXPECT_EQ(app.device->clipboard, UtilsPlayerId::DecimalToBased(server.Players().at(0).id));
    EXPECT_EQ(ShownText("PlayerId/Text"), "ID:" + app.device->clipboard);
    EXPECT_TRUE(app.RunUntil([] { return ShownText("txt_info").starts_with("Updating (0 B/"); }));

    ASSERT_TRUE(app.RunUntil(IsInGame));
    // Floats are compared for equality here, so each milestone must be sent as exactly this value
    // and not be skipped between two others.
    for (const float mark : {0.2f, 0.4f, 0.8f, 1.0f}) EXPECT_THAT(progress, Contains(mark));
    EXPECT_THAT(LoadingSteps(), ElementsAre("1:2", "2:2", "3:2", "4:2", "5:2"));
    Tap(app, "btn_earn");
    app.GetEngine().NotifyPause(true);

    // From here the device has no network and the server fails every request, so the coin shown
    // below can only come from what the device kept.
    app.device->online = false;
    server.Inject({.times = Fault::Always});
    Play();
    EXPECT_EQ(ShownText("txt_coins"), "1");
    Tap(app, "btn_language");
    EXPECT_EQ(ShownText("txt_label"), "金币");
    app.TakeErrors();
}

TEST_F(LaunchTest, APauseRepeatsTheLastStepUntilTheGameHasStarted) {
    app.InstallContent(SampleContent());
    server.Inject({.request = "SignInRequest", .kind = Fault::Silence});
    StartApp(app);
    // The unanswered sign-in holds the launch at step 1, which gives the pause and the resume a
    // known step to repeat.
    ASSERT_TRUE(app.RunUntil([&] { return server.Count("SignInRequest") == 1; }));
    for (const bool paused : {true, false}) app.GetEngine().NotifyPause(paused);
    ASSERT_TRUE(app.RunUntil(IsInGame));
    app.GetEngine().NotifyPause(true);
    // The pause adds "1:1" and the resume "1:2". Steps 3 and 4 are absent because the content was
    // already installed, and the pause after the start adds nothing.
    EXPECT_THAT(LoadingSteps(), ElementsAre("1:2", "1:1", "1:2", "2:2", "5:2"));
    app.TakeErrors();
}

TEST_F(LaunchTest, AFirstLaunchOfflineOffersToTryAgain) {
    server.Inject({.times = Fault::Always});
    StartApp(app);
    // The faults still last at this tap, so the second attempt fails as well and the notice comes
    // back. Only the tap after ClearFaults succeeds.
    Tap(app, NoticeOk);
    app.RunFor(1);
    EXPECT_THAT(ShownText(NoticeText), HasSubstr("could not be downloaded"));
    server.ClearFaults();
    Tap(app, NoticeOk);
    EXPECT_TRUE(app.RunUntil(IsInGame));
    // One error for each of the two failed attempts.
    EXPECT_EQ(app.TakeErrors().size(), 2u);
}

// The sample game as it would have been packed for another build of the app.
ContentFiles ForAnotherBuild() {
    ContentFiles content = SampleContent();
    for (auto& [path, bytes] : content) {
        // Only the lowest bit of the last byte changes, for example 0x30 to 0x31. The leading text
        // and the size stay the same, so the file still passes for an image but no longer matches
        // this build.
        if (bytes.starts_with("Mirel metadata image")) bytes.back() ^= 1;
    }
    return content;
}

// Serves a release under a number of one's choosing, in the folder of the app's version.
void Offer(TestApp& app, const ContentFiles& files, uint64_t release) {
    // The folder follows the app version held by the device at this moment, so a test that updates
    // the app must change the version before it offers a release.
    Packer::Release(files, release, app.ContentKey())
        .Publish(Packer::ReleaseFolder(app.ContentFolder(), app.device->facts.appVersion));
}

// Puts a release on the stopped device, as an update would have left it. Answers its manifest.
ContentManifest InstallOnDevice(TestApp& app, const ContentFiles& files, uint64_t release) {
    // Only files are written. The preferences keep what the last run recorded about the release
    // that ran, which lets a test install release 6 on a device that still remembers running 5.
    const Packer::Release packed(files, release, app.ContentKey());
    packed.WriteBundles(app.DataFolder() / "content");
    WriteFile(app.DataFolder() / "content/manifest", packed.ManifestFile());
    return ContentManifest::Read(packed.ManifestFile(), PublicKeyOf(app.ContentKey()));
}

// Changes a byte of the asset in its bundle on the device.
void Damage(TestApp& app, const ContentManifest& release, const std::string& path) {
    // The manifest gives the bundle and the offset at which the asset begins. One flipped bit
    // leaves the file's size as it was, so only a check of the contents can notice it.
    const ContentManifest::Entry& entry = release.assets.at(path);
    const auto file = app.DataFolder() / "content" / release.bundles[entry.bundle].FileName();
    Bytes bytes = ReadFile(file);
    bytes.at(entry.offset) ^= 1;
    WriteFile(file, bytes);
}

// Serves a release for this build, and leaves the app stopped after its game has started.
void Ran(TestApp& app, uint64_t release) {
    Offer(app, SampleContent(), release);
    StartApp(app);
    ASSERT_TRUE(app.RunUntil(IsInGame));
    // Killing the app leaves its files and preferences in place for a test to alter before the
    // next launch.
    app.Kill();
}

// Changes what the stopped app keeps from one run to the next.
void ChangePreferences(TestApp& app, const Action& change) {
    // The preferences are reached through the running app, hence the short launch. They are
    // flushed before the kill so that the next run reads the change.
    app.Launch();
    change();
    Preferences::Current().Flush();
    app.Kill();
}

std::string FirstImage() { return HotUpdateLoad::AssetPathOf(AotMetadataManifest::SupplementAssemblyList().front()); }

// Asks the content store of the running app, so it is of use only after a launch, not between Kill
// and StartApp.
uint64_t InstalledRelease() { return ContentStore::Current().Manifest().version; }

TEST_F(LaunchTest, AGameMadeForAnotherBuildOfTheAppIsNotPlayedOffline) {
    app.InstallContent(ForAnotherBuild());
    server.Inject({.times = Fault::Always});
    StartApp(app);
    ASSERT_TRUE(Shows(NoticeText));
    // The unusable game counts as no game at all: the player is told of the failed download, not
    // of a failed start.
    EXPECT_THAT(ShownText(NoticeText), HasSubstr("could not be downloaded"));
    app.TakeErrors();
}

TEST_F(LaunchTest, AGameMadeForAnotherBuildIsNotRunUntilOneForThisBuildHasArrived) {
    app.PublishContent(ForAnotherBuild());
    // The first launch downloads it and leaves it uninstalled. The next, as after an update of the app, finds it again.
    for (int launch = 0; launch < 2; ++launch) {
        StartApp(app);
        ASSERT_TRUE(Shows(NoticeText));
        EXPECT_THAT(ShownText(NoticeText), HasSubstr("could not be started"));
        // Two errors for each launch: the offered release is refused, and then nothing is left
        // that could be played.
        EXPECT_THAT(app.TakeErrors(),
                    ElementsAre(HasSubstr("not made for this build"), HasSubstr("no game made for this build")));
        // No game module may have been loaded by now, which is what lets the tap below try again
        // within the same launch.
        EXPECT_FALSE(HotUpdateLoad::HotUpdateAss());
    }

    app.PublishContent(SampleContent());
    Tap(app, NoticeOk);
    EXPECT_TRUE(app.RunUntil(IsInGame));
}

TEST_F(LaunchTest, AfterAnUpdateOfTheAppItsGameIsTakenWhateverTheNumberOfItsRelease) {
    // The server's release 1, from the fixture, was packed before the device's release 2 for the build it had.
    app.InstallContent(ForAnotherBuild());
    // Release 1 is lower than the installed 2 and is taken all the same, since 2 holds a game that
    // this build cannot run.
    StartApp(app);
    ASSERT_TRUE(app.RunUntil(IsInGame));

    // This time the release for this build was numbered by hand, as the one on the device.
    app.Kill();
    app.InstallContent(ForAnotherBuild());
    Offer(app, SampleContent(), 3);
    StartApp(app);
    ASSERT_TRUE(app.RunUntil(IsInGame));

    // Once the game runs, an older release is refused again.
    Offer(app, SampleContent(), 2);
    // The installed release 3 now runs on this build, so the order of numbers counts again and 2
    // is turned down.
    StartApp(app);
    ASSERT_TRUE(app.RunUntil(IsInGame));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("older than the installed 3")));
}

TEST_F(LaunchTest, ContentThatRunsIsKeptAgainstANewerReleaseForAnotherBuild) {
    Play();
    Offer(app, ForAnotherBuild(), 2);
    // The first launch fetches its version, its manifest and the bundle of its game. The next finds that bundle kept.
    for (const int requests : {3, 2}) {
        // Earlier launches have added to this total, so only the difference belongs to the launch
        // that follows.
        const int before = server.Count("/content/");
        Play();
        EXPECT_EQ(server.Count("/content/") - before, requests);
        EXPECT_EQ(InstalledRelease(), 1u);
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("not made for this build")));
    }
}

TEST_F(LaunchTest, AReleaseRefusedForItsGameIsNotAwaitedAgainUnlessItIsPackedAnew) {
    Play();
    Offer(app, ForAnotherBuild(), 2);
    Play();
    app.TakeErrors();
    // The network drops while a later launch fetches its manifest again, to see whether it has changed.
    server.Inject({.request = "/content/Android/1.0.0/2.manifest", .times = Fault::Always});
    Play();
    // A manifest that cannot be fetched again must not leave the device waiting for the release it
    // has already refused.
    EXPECT_EQ(Preferences::Current().GetInt(ForceKey), 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Cannot download")));

    server.ClearFaults();
    // The number is still 2 but the manifest differs, so the refusal must hold for what was packed
    // and not for the number.
    Offer(app, SampleContent(), 2);
    Play();
    EXPECT_EQ(InstalledRelease(), 2u);
}

TEST_F(LaunchTest, AManifestThatArrivesAfterTheGameHasStartedChangesNothingUnderIt) {
    Play();
    Offer(app, ForAnotherBuild(), 2);
    Play();
    app.TakeErrors();
    // Packed again for this build, from the bundles that the device has.
    Offer(app, SampleContent(), 2);
    StartApp(app);
    // Previous launches asked for the version too, so the test waits for the count to rise above
    // this one. Only then is the network slowed, which delays the manifest and not the start of
    // the check.
    const int versions = server.Count("/content/Android/1.0.0/version");
    ASSERT_TRUE(app.RunUntil([&] { return server.Count("/content/Android/1.0.0/version") > versions; }));
    app.network->latencySeconds = 3;
    ASSERT_TRUE(app.RunUntil(IsInGame));
    // Five seconds exceed the latency of three, so the manifest has time to arrive while the game
    // runs. Release 1 must stay in place until the next launch.
    app.RunFor(5);
    EXPECT_EQ(InstalledRelease(), 1u);

    app.network->latencySeconds = 0;
    Play();
    EXPECT_EQ(InstalledRelease(), 2u);
}

TEST_F(LaunchTest, ContentThatRanIsNeverReplacedByAnOlderRelease) {
    Ran(app, 5);
    // As a runtime that did not judge the game of a release would have installed it.
    InstallOnDevice(app, ForAnotherBuild(), 6);
    Offer(app, SampleContent(), 1);
    StartApp(app);
    ASSERT_TRUE(Shows(NoticeText));
    EXPECT_EQ(InstalledRelease(), 6u);
    // The offer is measured against 5, the last release that ran, and not against 6, which is
    // installed but was never played here.
    EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("older than 5")));

    // Equal to the release that ran is enough, although 5 is lower than the installed 6.
    Offer(app, SampleContent(), 5);
    Tap(app, NoticeOk);
    EXPECT_TRUE(app.RunUntil(IsInGame));
}

TEST_F(LaunchTest, OldContentWhoseFirstImageCannotBeReadGivesWayToTheReleaseForThisBuild) {
    ContentFiles lacking = ForAnotherBuild();
    // Without this file the manifest has no entry for the image. The second half of the test
    // covers an entry that exists but whose bytes are damaged.
    lacking.erase(FirstImage());
    InstallOnDevice(app, lacking, 2);
    Play();
    EXPECT_EQ(InstalledRelease(), 1u);

    app.Kill();
    Damage(app, InstallOnDevice(app, ForAnotherBuild(), 3), FirstImage());
    // Release 1 is lower than the installed 3, but it is the one that ran, so it is not refused as
    // older.
    Play();
    EXPECT_EQ(InstalledRelease(), 1u);
    EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("damaged")));
}

TEST(ContentImagesTest, AReleaseWhoseImagesAreNotAllThoseOfThisBuildNeverReplacesContentThatRuns) {
    // The last image is altered and the earlier ones still match, so a check that stopped after
    // the first would let the release through.
    const std::string lastImage = HotUpdateLoad::AssetPathOf(AotMetadataManifest::SupplementAssemblyList().back());
    const std::pair<const char*, void (*)(ContentFiles&, const std::string&)> cases[] = {
        {"lacks one", [](ContentFiles& files, const std::string& image) { files.erase(image); }},
        {"has one for another build", [](ContentFiles& files, const std::string& image) { files[image].back() ^= 1; }},
    };
    for (const auto& [story, change] : cases) {
        SCOPED_TRACE(story);
        // Each case gets its own app, so the release that ran in one case has no say in the next.
        TestApp app(TestApp::Start::Stopped);
        Ran(app, 1);
        ContentFiles files = SampleContent();
        change(files, lastImage);
        Offer(app, files, 2);
        StartApp(app);
        EXPECT_TRUE(app.RunUntil(IsInGame));
        EXPECT_EQ(InstalledRelease(), 1u);
        app.TakeErrors();
    }
}

TEST_F(LaunchTest, AForcedDownloadLeftByTheOldVersionOfTheAppEndsWhenTheNewOneOffersNothingNewer) {
    Ran(app, 5);
    // It saw a newer release, and was killed before it arrived.
    ChangePreferences(app, [] { Preferences::Current().SetInt(ForceKey, 1); });
    // An update of the app on the same runtime, whose folder was given an older release.
    app.device->facts.appVersion = app.android->versionName = "1.1.0";
    // Offered after the version has changed, so it lies in the folder for 1.1.0. As 4 is below the
    // installed 5, nothing newer can arrive and the wait has to be ended.
    Offer(app, SampleContent(), 4);
    Play();
    EXPECT_EQ(InstalledRelease(), 5u);
    EXPECT_EQ(Preferences::Current().GetInt(ForceKey), 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("older than the installed 5")));
}

TEST_F(LaunchTest, ServicesThatDoNotExistAreNotWaitedFor) {
    app.WriteServiceConfig("{}");
    StartApp(app);
    // One second is less than the three that the launch may spend on a silent attribution service,
    // so a wait for an absent service would show up here.
    EXPECT_TRUE(app.RunUntil([&] { return server.Count("SignInRequest") == 1; }, 1));
    EXPECT_TRUE(app.RunUntil(IsInGame));
}

TEST_F(LaunchTest, TheLoadingTellsTheMarketAndWaitsThreeSecondsAtMostForAttribution) {
    StartApp(app);
    app.packages.appsFlyer->silent = true;
    const auto signingIn = [&] { return server.Count("SignInRequest") == 1; };
    // The first call uses up three seconds without a sign-in, and the next goes on from there.
    // Together they place the sign-in between 3 and 3.5 seconds.
    EXPECT_FALSE(app.RunUntil(signingIn, 3));
    EXPECT_TRUE(app.RunUntil(signingIn, 0.5));
    ASSERT_TRUE(app.RunUntil(IsInGame));
    std::vector<std::string> marketEvents;
    for (const AnalyticsEntry& entry : TakeAnalytics(app, "AppsFlyer")) {
        if (entry.call == "event") marketEvents.push_back(entry.ToString());
    }
    EXPECT_THAT(marketEvents, ElementsAre("AppsFlyer event af_app_opened", "AppsFlyer event loading_start",
                                          "AppsFlyer event loading_end"));
}

// Release 5 on a device in each state that it may be in, against each release that the server may offer: which one is
// installed after the next launch, and whether the game starts. Where it does not, a notice says so.
TEST(ContentUpdateTest, EveryStateOfTheDeviceMeetsEveryOfferSoundly) {
    // The outcomes stand in the same order as the offers below, so adding or moving an offer means
    // changing every row. Each gives the installed release and whether the game starts.
    const struct {
        const char* story;
        // Tells which files to pack when the offer is the installed release itself.
        bool madeForThisBuild;
        void (*make)(TestApp& app);
        std::array<const char*, 5> outcomes;
    } states[] = {
        {"runs, as it did before",
         true,
         [](TestApp& app) { Ran(app, 5); },
         {"6 plays", "5 plays", "5 plays", "5 plays", "5 plays"}},
        {"ran on the build before an update of the app",
         false,
         [](TestApp& app) {
             InstallOnDevice(app, ForAnotherBuild(), 5);
             ChangePreferences(app, [] {
                 std::string build = GameModule::RuntimeBuild();
                 // The first character becomes '1' if it was '0' and '0' otherwise, so the
                 // recorded build is certain to differ from the running one. Release 5 then ran on
                 // another build, and the lower 3 may replace it.
                 build[0] = build[0] == '0' ? '1' : '0';
                 Preferences::Current().SetString(ReleaseRanKey, Format("5 {0}", build));
             });
         },
         {"6 plays", "5 stops", "5 stops", "3 plays", "5 stops"}},
        {"was installed for another build after 4 had run",
         false,
         [](TestApp& app) {
             // Here release 4 ran on this very build, so an offer of 3 is refused although the
             // installed 5 cannot run. In the state above, the same offer plays.
             Ran(app, 4);
             InstallOnDevice(app, ForAnotherBuild(), 5);
         },
         {"6 plays", "5 stops", "5 stops", "5 stops", "5 stops"}},
        {"ran, and its first image is damaged",
         true,
         [](TestApp& app) {
             Ran(app, 5);
             // Installing the same release again changes nothing by itself. It yields the manifest
             // that Damage needs to find the image.
             Damage(app, InstallOnDevice(app, SampleContent(), 5), FirstImage());
         },
         {"6 plays", "5 plays", "5 plays", "5 plays", "5 plays"}},
        {"waits for a download that the old version of the app found",
         true,
         [](TestApp& app) {
             Ran(app, 5);
             ChangePreferences(app, [] { Preferences::Current().SetInt(ForceKey, 1); });
             // The loop makes its offer after this function, so the release goes to the folder of
             // the new version.
             app.device->facts.appVersion = app.android->versionName = "1.1.0";
         },
         {"6 plays", "5 plays", "5 plays", "5 plays", "5 plays"}},
    };
    const struct {
        const char* story;
        uint64_t release;
        std::optional<bool> forThisBuild;  // None: the installed release itself.
    } offers[] = {{"higher for this build", 6, true},
                  {"higher for another build", 6, false},
                  {"the installed", 5, std::nullopt},
                  {"lower for this build", 3, true},
                  {"lower for another build", 3, false}};

    for (const auto& state : states) {
        for (size_t offer = 0; offer < std::size(offers); ++offer) {
            const auto& [story, release, forThisBuild] = offers[offer];
            SCOPED_TRACE(Format("Content that {0}, offered {1}", state.story, story));
            // Every pair of state and offer gets a fresh device, 25 in all, so no outcome depends
            // on the order of the rows.
            TestApp app(TestApp::Start::Stopped);
            state.make(app);
            Offer(app, forThisBuild.value_or(state.madeForThisBuild) ? SampleContent() : ForAnotherBuild(), release);
            StartApp(app);
            // A launch ends in one of two ways, and waiting for either lets the comparison below
            // report the wrong one instead of running into the time limit.
            ASSERT_TRUE(app.RunUntil([] { return IsInGame() || FindActive(NoticeText); }));
            EXPECT_EQ(Format("{0} {1}", InstalledRelease(), IsInGame() ? "plays" : "stops"), state.outcomes[offer]);
            // Only a launch that plays must have ended the wait for a download. One that stops at
            // the notice is not held to this.
            if (IsInGame()) {
                EXPECT_EQ(Preferences::Current().GetInt(ForceKey), 0);
            }
            app.TakeErrors();
        }
    }
}

TEST(LaunchFaultsTest, AStartUpStepThatFailsIsPassedOverUnlessTheGameNeedsIt) {
    const struct {
        const char* story;
        void (*fault)(TestApp& app);
        bool plays;
    } cases[] = {
        {"a service configuration that cannot be read", [](TestApp& app) { app.WriteServiceConfig("{"); }, true},
        {"an analytics package that cannot start", [](TestApp& app) { app.packages.thinkingAnalytics->failing = true; },
         true},
        {"a plug-in that cannot tell the advertising id",
         [](TestApp& app) {
             // Only this one method throws. Other plug-in calls go through, so the case tests a
             // single missing answer.
             app.android->onPluginCall.Add([](std::string_view method) {
                 if (method == "getGAID") throw JavaError("java.lang.SecurityException");
             });
         },
         true},
        {"a configuration record that cannot be read",
         [](TestApp& app) { app.WriteResource("Config/ProjectConfig.json", "{"); }, false},
    };
    for (const auto& [story, fault, plays] : cases) {
        SCOPED_TRACE(story);
        TestApp app(TestApp::Start::Stopped);
        app.PublishContent(SampleContent());
        StartApp(app);
        fault(app);
        if (plays) {
            EXPECT_TRUE(app.RunUntil(IsInGame));
        } else {
            ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindActive(NoticeOk)); }));
            EXPECT_THAT(ShownText(NoticeText), HasSubstr("could not be started"));
            // This failure cannot be passed over, so the notice's button ends the app and does not
            // start another attempt.
            Tap(app, NoticeOk);
            EXPECT_TRUE(app.GetEngine().QuitRequested());
        }
        // Holds for every case: a step that is passed over must still leave an error in the log.
        EXPECT_FALSE(app.TakeErrors().empty());
    }
}

TEST_F(LaunchTest, AGameThatCannotBeLoadedSaysSo) {
    ContentFiles content = SampleContent();
    // The text is packed like any other asset, so the release arrives properly and the failure
    // comes only when the game is loaded.
    content[HotUpdateLoad::AssetPathOf(HotUpdateLoad::GameAssemblyName)] = "no module";
    app.PublishContent(content);
    StartApp(app);
    Tap(app, NoticeOk);
    EXPECT_THAT(ShownText(NoticeText), HasSubstr("could not be started"));
    // The button quits here, while the same words about a game for another build come with a
    // button that tries again.
    EXPECT_TRUE(app.GetEngine().QuitRequested());
    EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("The game cannot be started")));
}

TEST_F(LaunchTest, AForcedUpdateCannotBeDismissed) {
    server.Configure([](auto& settings) { settings.config["recommendVer"] = R"({"gg":{"build":9999,"force":true}})"; });
    Play();
    Tap(app, "UICheckUpdataPanel/Root/btn_comfrim");
    app.RunFor(1);
    EXPECT_THAT(app.device->openedUrls, ElementsAre("https://store.test/mirel"));
    // After the visit to the store the panel is still up: it has no close button, and it keeps
    // taps from the game beneath.
    EXPECT_FALSE(FindActive("UICheckUpdataPanel/Root/btn_close"));
    EXPECT_FALSE(CanHit("btn_earn"));
}

TEST_F(LaunchTest, ChoosingTheServerSaveRestartsTheGameOnIt) {
    Play();
    PutOnServer(SaveWith77Coins, false);
    PushNow();
    Tap(app, "img_backgroundRed");
    // The entries of the list have equal names inside, so the first child, which shows the
    // server's save, is renamed to give the paths below a single match.
    const auto serverEntry = FindActive("UISelectProfilePanel/trans_content")->GetTransform()->GetChild(0)->Owner();
    serverEntry->SetName("Server");
    EXPECT_EQ(ShownText("Server/down/item_gold/txt_gold"), "77");
    // The save on the server holds nothing but item 1 with a count of 77, so diamonds and level
    // must show 0 and not the figures of the device.
    EXPECT_EQ(ShownText("Server/down/item_diamod/txt_diamod"), "0");
    EXPECT_EQ(ShownText("Server/down/txt_level"), "Level 0");
    Tap(app, "UISelectProfilePanel/btn_content/btn_confirm");
    ASSERT_TRUE(Shows("btn_confirm/img_confirm"));
    // Choosing takes two dialogs, and the restart follows only from this second one.
    Tap(app, "UISelectProfiletConfirmPanel/btn_content/btn_confirm");
    EXPECT_TRUE(PlaysWithCoins("77"));
    EXPECT_FALSE(ProfileHub::Instance().IsWaitRestart);
}

TEST_F(LaunchTest, TheSaveChoiceNeverOutlivesTheServerSaveThatItShows) {
    const auto fetchAnother = [&](bool forced) {
        PutOnServer(SaveWith77Coins, forced);
        ProfileHub::Instance().GetOrCreateProfile(nullptr);  // As every sign-in does.
        app.RunFor(1);
    };
    Play();
    PutOnServer("{}", false);
    PushNow();
    Tap(app, "UISelectProfilePanel/btn_content/btn_confirm");

    // The confirmation was opened for the empty save, so it has to close when another save
    // arrives. The choice itself stays open and shows the new 77 coins.
    fetchAnother(false);
    EXPECT_FALSE(FindActive("UISelectProfiletConfirmPanel"));
    EXPECT_EQ(FindByPathEnd("txt_gold").at(0)->GetComponent<Text>()->GetText(), "77");

    // A forced save leaves nothing to choose, so the choice closes too and the notice about the
    // restart takes its place.
    fetchAnother(true);
    EXPECT_FALSE(FindActive("UISelectProfilePanel"));
    Tap(app, NoticeOk);
    EXPECT_TRUE(PlaysWithCoins("77"));
}

TEST_F(LaunchTest, AServerSaveThatCannotBeTakenOpensNoDialog) {
    Play();
    // The level is a list here instead of a number, which makes the save unreadable as a profile.
    PutOnServer(R"({"ProfilePlayerInfo": {"_Level": []}})", false);
    PushNow();
    EXPECT_FALSE(Shows("UISelectProfilePanel", 2));
    // The conflict stays open although no dialog shows it, so it is not taken as settled.
    EXPECT_TRUE(ProfileHub::Instance().InConflictProfile);
}

TEST_F(LaunchTest, ASaveForcedOnBeforeTheGameRunsNeedsNoRestart) {
    Play();
    PutOnServer(SaveWith77Coins, true);
    for (const char* key : {"mirel-d1", "mirel-d2", "mirel-d3"}) Preferences::Current().DeleteKey(key);
    Preferences::Current().Flush();
    Play();
    // The forced save was taken in before the game first read its data, so the coins are right at
    // once and no restart is asked for.
    EXPECT_EQ(ShownText("txt_coins"), "77");
    EXPECT_FALSE(Shows("UINoticePanel", 1));
    EXPECT_FALSE(ProfileHub::Instance().IsWaitRestart);
}

TEST_F(LaunchTest, ASaveForcedOnUnderTheStartingGameRestartsItAfterLoading) {
    Play();
    StartApp(app);
    ASSERT_TRUE(Shows("SamplePanel"));
    // Set by hand to keep the game in its starting phase while the forced save arrives. The notice
    // must wait until the flag is set again below.
    LoadingManager::Instance().loadGameCompleted = false;
    PutOnServer(SaveWith77Coins, true);
    PushNow();
    EXPECT_FALSE(Shows("UINoticePanel", 1));
    LoadingManager::Instance().loadGameCompleted = true;

    ASSERT_TRUE(Shows("UINoticePanel"));
    // Stays set until the restart has brought the game back on the new save.
    EXPECT_TRUE(ProfileHub::Instance().IsWaitRestart);
    Tap(app, NoticeOk);
    ASSERT_TRUE(Shows("UILoading"));
    EXPECT_TRUE(PlaysWithCoins("77"));
    EXPECT_FALSE(ProfileHub::Instance().IsWaitRestart);
}

TEST_F(LaunchTest, ASignInElsewhereStopsSavingEvenWhenItComesDuringLoading) {
    // The answer to a tick can come while the loading still runs. The notice must not be lost
    // then, and has to be there once the game has started.
    server.Inject({.request = "TickRequest", .kind = Fault::Code, .code = ErrorCode::SigninOtherDeviceError});
    Play();
    EXPECT_TRUE(ProfileHub::Instance().IsWaitRestart);
    EXPECT_EQ(ShownText(NoticeText), "Log in elsewhere");
    Tap(app, NoticeOk);
    EXPECT_TRUE(app.GetEngine().QuitRequested());
}

TEST_F(LaunchTest, OnlyOneRestartRunsAtATime) {
    std::string calls;
    StartApp(app);
    app.Step();
    // Asked for during the first loading, so it is dropped, and its callback must never run.
    UtilsLoading::Restart(false, [&] { calls += "while loading "; });
    ASSERT_TRUE(app.RunUntil(IsInGame));

    // Added only once the game runs, so the release recorded here belongs to the restart and not
    // to the launch.
    MessageDispatch::Instance().AddEventListener(MessageCoreType::ReleaseResoure, [&] { calls += "release "; });
    UtilsLoading::Restart(true, [&] { calls += "first "; });
    UtilsLoading::Restart(false, [&] { calls += "second "; });
    ASSERT_TRUE(Shows("UILoading"));
    ASSERT_TRUE(app.RunUntil(IsInGame));
    // The resources are released before the callback of the accepted restart runs, and the second
    // request leaves no trace.
    EXPECT_EQ(calls, "release first ");
    // One sign-in for the launch and one for the single restart. A second restart would make it
    // three.
    EXPECT_EQ(server.Count("SignInRequest"), 2);
}

TEST_F(LaunchTest, ACancelledSignInHoldsTheLoadingUntilThePlayerTriesAgain) {
    Play();
    bool bound = false;
    PassportHub::Instance().BindFacebook([&](bool ok) { bound = ok; }, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return bound; }));
    // The account stays bound to Facebook while its session is gone, so the next launch has to ask
    // Facebook again. The save afterwards keeps this for that launch.
    PassportHub::Instance().Init();  // Signs out.
    ProfileHub::Instance().SaveToLocal(true);

    StartApp(app);
    app.packages.facebook->cancelling = true;
    ASSERT_TRUE(Shows(NoticeOk));
    float progress = 0;
    MessageDispatch::Instance().AddEventListener<float>(MessageCoreType::VersionCheckProgress,
                                                        [&](float value) { progress = value; });
    app.RunFor(5);
    EXPECT_FALSE(IsInGame());
    // Still only the request of the first launch: without the Facebook sign-in nothing may be sent
    // to the server.
    EXPECT_EQ(server.Count("SignInRequest"), 1);
    EXPECT_FLOAT_EQ(progress, 0.4f);

    app.packages.facebook->cancelling = false;
    Tap(app, NoticeOk);
    EXPECT_NEAR(progress, 0.21f, 0.01f) << "Back to where the sign-in began";
    ASSERT_TRUE(app.RunUntil(IsInGame, 20));
    // The token shows that the retry signed in through Facebook and did not fall back to a guest.
    EXPECT_EQ(server.Last<Protocol::SignInRequest>()->fb_token(), "fb-player");
    EXPECT_FALSE(FindActive(NoticeOk));
}

TEST_F(LaunchTest, TheGameStartsUnderTheLoadingPanelForFiveFrames) {
    StartApp(app);
    ASSERT_TRUE(Shows("SamplePanel"));
    // After five frames the panel must still cover the game and step 5 must not have been sent. It
    // is reported only when the loading ends.
    app.StepFrames(5);
    EXPECT_TRUE(FindActive("UILoading"));
    EXPECT_THAT(LoadingSteps(), Not(Contains("5:2")));
    ASSERT_TRUE(app.RunUntil(IsInGame));
    EXPECT_THAT(LoadingSteps(), ElementsAre("5:2"));
}

TEST_F(LaunchTest, ARestartWithoutItsSceneStartsNothingAndMayBeTriedAgain) {
    ContentFiles content = SampleContent();
    // The first start does not need this scene, so the game plays and only the restart fails.
    content.erase(std::string(UtilsLoading::RestartScene));
    app.PublishContent(content);
    Play();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A fresh log for each attempt, so the second line cannot be the first one's. It proves
        // that a failed restart does not block the next as one still under way would.
        const FacadeLog log;
        UtilsLoading::Restart(false, [] { ADD_FAILURE(); });
        EXPECT_FALSE(Shows("UILoading", 1));
        EXPECT_THAT(log.Lines(), Contains(HasSubstr("Restart.scene Load Fail")));
    }
    app.TakeErrors();
}

TEST_F(LaunchTest, TheGamesOwnEventsOpenNotices) {
    Play();
    bool cancelled = false;
    UtilsEvent::Send(EventConfirmWindow(std::make_shared<EventConfirmWindow::UIData>(EventConfirmWindow::UIData{
        .DescString = "Sure?", .HasCancelButton = true, .CancelCallback = [&] { cancelled = true; }})));
    // Sent while the first notice is open, so it has to wait its turn: the first text stays until
    // it is cancelled, and then this one appears, whose button quits the app.
    UtilsEvent::Send(EventDiskFull{});
    EXPECT_EQ(ShownText(NoticeText), "Sure?");
    Tap(app, "btn_cancel");
    app.RunFor(1);
    EXPECT_TRUE(cancelled);
    Tap(app, NoticeOk);
    EXPECT_THAT(ShownText(NoticeText), HasSubstr("Free up some space"));
    EXPECT_TRUE(app.GetEngine().QuitRequested());
}

TEST_F(LaunchTest, TheSampleSellsCoinsAndRewardsAnAd) {
    Play();
    app.RunFor(3);
    Tap(app, "btn_buy");
    EXPECT_TRUE(PlaysWithCoins("100"));
    Tap(app, "btn_ad");
    // The advertisement adds 10 to the 100 coins bought before, so the two steps depend on their
    // order.
    EXPECT_TRUE(PlaysWithCoins("110"));
}

TEST(LoaderResourceTest, WritesSizesWithAtMostTwoDecimals) {
    // 1152 / 1024 is 1.125, which is rounded up to 1.13, and 1536 gives 1.5 without a trailing
    // zero. 49 << 28 is 12.25 times 2^30. It does not fit in 32 bits, hence the int64_t.
    const std::pair<int64_t, const char*> cases[] = {{0, "0 B"},        {1023, "1023 B"},
                                                     {1024, "1 KB"},    {1536, "1.5 KB"},
                                                     {1152, "1.13 KB"}, {int64_t{49} << 28, "12.25 GB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(LoaderResource::FormatSize(bytes), text);
}

}  // namespace
}  // namespace Mirel::App
