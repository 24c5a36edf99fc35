/*
 * Drives the ad hub and its mediation service against a simulated ad package, from consent and
 * loading to the checks before a play, the answer to the game, the counts and the reports. Tests
 * set switches on the simulation, let simulated time run, then look at the callback results, the
 * profile or the analytics taken since the last read. Loading and playing advance with the app's
 * frames, so a test has to run the app before it can expect an answer.
 */
#include "sdk/ads/ad_hub.h"

#include <algorithm>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "sandbox/packages/courier.h"
#include "sandbox/packages/simulated_ad_mediation.h"
#include "sdk/core/utils_time.h"
#include "sdk/events/events.h"
#include "sdk/hubs/hubs.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/standard_sections.h"
#include "sdk/services/service_hub.h"
#include "sdk/services/service_max.h"
#include "tests/support/analytics_log.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_app.h"

namespace Mirel::Testing {
namespace {

using namespace MirelSDK;
using enum AdType;
using Texts = std::vector<std::string>;

class Ads : public testing::Test {
protected:
    // Not part of the constructor, because several tests must first change the service
    // configuration, the consent region or the simulation's switches. The clock, the profile and
    // the services are ready before the hubs are initialised.
    void Start() {
        app.GetEngine().EveryFrame(FramePhase::InputFilter, UtilsTime::Update);
        UtilsTime::Init();
        Profile::ProfileHub::Instance().Init(Profile::CreateStandardSections());
        ServiceHub::Instance().Init();
        Hubs::Instance().Init();
    }

    void StartAndLoad() {
        Start();
        WaitForAds();
        // Drops the reports of start-up and loading, so that the next read holds only what the
        // test caused.
        TakeAnalytics(app);
    }

    void WaitForAds() {
        ASSERT_TRUE(app.RunUntil([&] { return Hub().IsReady(Rewarded) && Hub().IsReady(Interstitial); }));
    }

    // The return value tells whether the ad began; whether it was watched arrives later in
    // results. A refused play adds nothing there. The 7 comes back as enter_id in the ad_result
    // report.
    bool Play(AdType type) {
        return Hub().Play(7, type, "shop", [this](bool watched, const std::string&) { results.push_back(watched); });
    }

    void Watch(AdType type) {
        WaitForAds();
        // An earlier ad leaves a block behind that would refuse an interstitial here, so it is
        // cleared before playing.
        Hub().SetBlockOnce(false);
        ASSERT_TRUE(Play(type));
        app.RunFor(0.5);
    }

    static AdHub& Hub() { return AdHub::Instance(); }
    static ServiceMax& Service() { return *ServiceHub::Instance().ServiceMax; }
    static auto Common() { return Profile::ProfileHub::Instance().GetProfile<Profile::ProfileCommon>(); }
    Sandbox::SimulatedAdMediation& Mediation() { return *app.packages.adMediation; }

    /// The latest parameters that the package was given under that name or call.
    static Parameters Find(const std::vector<AnalyticsEntry>& entries, std::string_view name) {
        Parameters found;
        for (const AnalyticsEntry& entry : entries) {
            if (entry.name == name) found = entry.parameters;
        }
        // Empty when no entry has the name, so a missing report shows up as a failed comparison.
        return found;
    }

    // Checks a subset: keys that are in all but not in some are ignored.
    static void ExpectHolds(const Parameters& all, const Parameters& some) {
        for (const auto& [key, value] : some)
            EXPECT_TRUE(all.Find(key) && *all.Find(key) == value) << key << all.ToJson();
    }

    TestApp app;
    std::vector<bool> results;
};

TEST_F(Ads, AWatchedAdIsAnsweredReportedAndReloaded) {
    StartAndLoad();
    EXPECT_EQ(Hub().GetLoadedAd(Rewarded).Name, "Max");
    ASSERT_TRUE(Play(Rewarded));
    EXPECT_FALSE(Play(Rewarded)) << "It is on the screen";
    // The step of 3 while the ad is up is what the report gives as playtimes 3.
    app.Step(3);
    app.RunFor(0.5);
    EXPECT_EQ(results, std::vector{true});
    // The played ad is no longer held. The wait at the end of the test passes only once another
    // one has been loaded.
    EXPECT_FALSE(Hub().GetLoadedAd(Rewarded).Info);

    const auto entries = TakeAnalytics(app, "ThinkingAnalytics");
    EXPECT_EQ(Find(entries, "ad_result").ToJson(), (Parameters{{"enter_id", 7},
                                                               {"ad_unit_id", "sandbox-rewarded"},
                                                               {"network_name", "Sandbox Network"},
                                                               {"networkplacement", "sandbox-placement"},
                                                               {"ad_result", 1},
                                                               {"playtimes", 3}})
                                                       .ToJson());
    ExpectHolds(Find(entries, "applovin_ad_revenue_impression_level"), {{"revenue", 0.01},
                                                                        {"network_name", "Sandbox Network"},
                                                                        {"networkplacement", "sandbox-placement"},
                                                                        {"ad_unit_id", "sandbox-rewarded"},
                                                                        {"placement", "shop"},
                                                                        {"ad_format", "REWARDED"}});
    // Exactly one entry may carry each property; a second one would mean that a single watched ad
    // was recorded twice.
    for (const char* property : {"ad_time_last", "ad_times"}) {
        EXPECT_EQ(std::ranges::count_if(entries, [&](const auto& entry) { return entry.parameters.Find(property); }),
                  1);
    }
    WaitForAds();
}

TEST_F(Ads, AnAdClosedEarlyIsReportedButNotCounted) {
    StartAndLoad();
    Watch(Rewarded);
    WaitForAds();
    // Set after a complete viewing, so the count of 1 below comes from that first ad and the early
    // close has added nothing.
    Mediation().playerClosesEarly = true;
    ASSERT_TRUE(Play(Rewarded));
    // Moves the clock back by a minute while the ad is on the screen. The play time must then be
    // reported as 0, not as a negative number.
    UtilsTime::SyncServerTime(UtilsTime::TimeMilliseconds() - 60'000);
    app.RunFor(0.5);
    EXPECT_EQ(results, (std::vector{true, false}));
    EXPECT_EQ(Common()->AdRewardWatchedCount, 1);
    ExpectHolds(Find(TakeAnalytics(app, "ThinkingAnalytics"), "ad_result"), {{"ad_result", 0}, {"playtimes", 0}});
}

TEST_F(Ads, AnAdThatCannotBeDisplayedAnswersFalseWithoutAReport) {
    StartAndLoad();
    for (const AdType type : {Rewarded, Interstitial}) {
        WaitForAds();
        // Switched on only after both ads have loaded, so it is the display that fails. The reload
        // fails as well, which is why no ad is held afterwards.
        Mediation().failing = true;
        Watch(type);
        EXPECT_EQ(Hub().GetLoadedAd(type).Type, Unknown);
        // Without this the next round would wait in vain for its ads.
        Mediation().failing = false;
    }
    EXPECT_EQ(results, (std::vector{false, false}));
    EXPECT_EQ(TakeEventNames(app, "ThinkingAnalytics"), Texts{});
}

TEST_F(Ads, PlayAnswersFalseWheneverNothingWillPlay) {
    StartAndLoad();
    // A check that returns false lets the ad pass, so the banner is refused for some other reason
    // than Paid.
    Hub().RegisterFailDelegate(Banner, AdCheckReason::Paid, [](const std::string&) { return false; });
    for (const AdType type : {Unknown, Banner, Count, AdType{-1}}) {
        EXPECT_NE(Hub().CanPlay(type, ""), "");
        EXPECT_FALSE(Play(type));
    }
    // With the Unfilled check gone, CanPlay finds no objection even though the device is offline.
    // Play must still notice that nothing will be shown.
    Hub().UnRegisterFailDelegate(Rewarded, AdCheckReason::Unfilled);
    app.device->online = false;
    EXPECT_EQ(Hub().CanPlay(Rewarded, ""), "");
    EXPECT_FALSE(Play(Rewarded));
    // Gives a late callback time to arrive: a refused play must never answer through the callback,
    // nor leave a block for the next interstitial.
    app.RunFor(1);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Hub().BlockOnce());
}

TEST_F(Ads, ChecksRunInTheOrderOfTheirReasonsAndMayRemoveThemselves) {
    StartAndLoad();
    // CdSingle is registered before Locked, yet "map", which both refuse, is answered with
    // "Locked". The reason decides the order, not the registration. At "shop" the Locked check
    // passes and CdSingle is what remains.
    Hub().RegisterFailDelegate(Rewarded, AdCheckReason::CdSingle, [](const std::string&) { return true; });
    Hub().RegisterFailDelegate(Rewarded, AdCheckReason::Locked, [](const std::string& at) { return at == "map"; });
    // Registering null is accepted, and the calls below still get their answers.
    Hub().RegisterFailDelegate(Rewarded, AdCheckReason::Paid, nullptr);
    // Removes itself while the checks are being run, so the hub must cope with its set of checks
    // changing during the walk.
    Hub().RegisterFailDelegate(Rewarded, AdCheckReason::None, [](const std::string&) {
        Hub().UnRegisterFailDelegate(Rewarded, AdCheckReason::None);
        return false;
    });
    EXPECT_EQ(Hub().CanPlay(Rewarded, "map"), "Locked");
    EXPECT_EQ(Hub().CanPlay(Rewarded, "shop"), "CdSingle");
    EXPECT_FALSE(Play(Rewarded));
}

TEST_F(Ads, APurchaseSheetOrAnAdBlocksTheNextInterstitialThatCouldPlay) {
    Start();
    // Opening a purchase sheet sets the same one-time block as showing an ad.
    UtilsEvent::Send(EventStartLaunchPurchase());
    // Nothing is loaded yet, so the answer is Unfilled and the block is not used up. It waits for
    // a moment when the interstitial could otherwise play.
    EXPECT_EQ(Hub().CanPlay(Interstitial, ""), "Unfilled");
    WaitForAds();
    // CanPlay is not a plain query: asking uses up the block, so the same question gets a
    // different answer the second time.
    EXPECT_EQ(Hub().CanPlay(Interstitial, ""), "BlockOnce");
    EXPECT_EQ(Hub().CanPlay(Interstitial, ""), "");
    // The rewarded ad sets the block again. The first interstitial is refused by it and the second
    // one plays.
    Watch(Rewarded);
    EXPECT_FALSE(Play(Interstitial));
    EXPECT_TRUE(Play(Interstitial));
}

TEST_F(Ads, TheDailyCountStartsAgainAfterMidnightAndTheTotalsDoNot) {
    constexpr uint64_t Day = 86'400;
    // Counted in seconds, 20'000 * 86'400 = 1'728'000'000, while SyncServerTime takes
    // milliseconds; hence the factor 1000 below.
    constexpr uint64_t Midnight = 20'000 * Day;
    StartAndLoad();
    Texts totals;
    UtilsEvent::Subscribe<EventAdSuccess>(
        [&](const EventAdSuccess& ad) { totals.push_back(Format("{0} {1}", ad.AdType, ad.WatchedCountTotal)); });

    // One minute is enough for the three ads, each of which runs for half a second after its load,
    // to fall before midnight.
    UtilsTime::SyncServerTime((Midnight - 60) * 1000);
    for (const AdType type : {Rewarded, Interstitial, Rewarded}) Watch(type);
    // Two, not three: the interstitial does not count as a rewarded ad.
    EXPECT_EQ(Common()->AdRewardWatchedCount, 2);

    // Given a value other than 0, so that the reset after midnight can be seen.
    Common()->AdCountStageState = 5;
    UtilsTime::SyncServerTime((Midnight + 1) * 1000);
    Watch(Rewarded);
    EXPECT_EQ(Common()->AdRewardWatchedCount, 1);
    EXPECT_EQ(Common()->AdCountStageState, 0);
    EXPECT_EQ(Common()->AdCountResetTime, Midnight + Day);
    // The totals run per type and across midnight: the last rewarded ad is the third in total,
    // though the first of its day.
    EXPECT_EQ(totals, (Texts{"Rewarded 1", "Interstitial 1", "Rewarded 2", "Rewarded 3"}));
}

TEST_F(Ads, InterstitialsLoadOnlyOnceThePaidCheckLetsThem) {
    Start();
    bool paid = true;
    // This check returns true to object, and it holds back the loading too, not just the play. The
    // flag is captured by reference, so clearing it further down is enough to let interstitials
    // load without registering again.
    Hub().RegisterFailDelegate(Interstitial, AdCheckReason::Paid, [&](const std::string&) { return paid; });
    app.RunFor(10, 0.1);
    // One request in ten seconds also shows that an ad that has loaded is not requested again.
    EXPECT_EQ(Mediation().loadRequests, (std::map<std::string, int>{{"sandbox-rewarded", 1}}));
    EXPECT_THROW(Service().HandleLoad(Banner), RangeError);
    paid = false;
    WaitForAds();
}

TEST_F(Ads, AFailedLoadIsAnnouncedAndTriedAgainEveryTwoSeconds) {
    Start();
    Hub().UnRegisterFailDelegate(Interstitial, AdCheckReason::Paid);
    int failures = 0;
    UtilsEvent::Subscribe<EventAdLoadFail>([&](const EventAdLoadFail&) { ++failures; });
    Mediation().failing = true;
    // At one attempt every two seconds, 7.5 seconds hold three failures, and a fourth would come
    // too late.
    app.RunFor(7.5);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(Hub().CanPlay(Rewarded, ""), "Unfilled");
    Mediation().failing = false;
    // Longer than one interval, so a new attempt falls into it wherever the last one was.
    app.RunFor(2.5);
    EXPECT_TRUE(Hub().IsReady(Rewarded));
}

TEST_F(Ads, OtherServicesAndTheFirstLoadsWaitForALongConsentFlow) {
    // Keeps the consent flow from ending by itself, so that start-up stays waiting until the test
    // finishes it.
    Mediation().silent = true;
    Start();
    app.RunFor(10, 0.1);
    EXPECT_FALSE(Service().Initialise);
    EXPECT_TRUE(Mediation().loadRequests.empty());
    EXPECT_EQ(std::ranges::count(TakeAnalyticsLines(app), "AppsFlyer start"), 0);

    Mediation().silent = false;
    // Clearing the switch does not finish the flow that is already open; this call does. Loading
    // and the attribution service follow from it, the latter exactly once.
    Mediation().FinishConsentFlow();
    WaitForAds();
    EXPECT_EQ(std::ranges::count(TakeAnalyticsLines(app), "AppsFlyer start"), 1);
}

TEST_F(Ads, ConsentIsGrantedOnlyOutsideTheGdprRegion) {
    for (const auto geography : {ConsentGeography::Gdpr, ConsentGeography::Other, ConsentGeography::Unknown}) {
        // Consent is settled during start-up, so every region needs a new launch, with the region
        // set before Start.
        app.Relaunch();
        Mediation().configuration.userGeography = geography;
        Start();
        app.StepFrames(5);
        // Counts by the call, not by the event name. An unknown region is treated like one outside
        // the GDPR and gets the consent call too.
        EXPECT_EQ(std::ranges::count(TakeAnalytics(app, "Firebase"), "consent", &AnalyticsEntry::call),
                  geography == ConsentGeography::Gdpr ? 0 : 1);
    }
}

TEST_F(Ads, TheMediationLearnsEachNewPlayerId) {
    Start();
    // A 0 is never passed on and a repeated 5 is sent once. The 0 between 5 and 6 causes no call
    // either.
    for (const uint64_t id : {0, 5, 5, 0, 6}) {
        Common()->PlayerId = id;
        app.StepFrames(2);
    }
    EXPECT_EQ(TakeAnalyticsLines(app, "Max"), (Texts{"Max user_id 5", "Max user_id 6"}));
}

TEST_F(Ads, ClicksAndEveryImpressionAreTracked) {
    StartAndLoad();
    Mediation().playerClicks = true;
    Watch(Interstitial);
    EXPECT_EQ(std::ranges::count(TakeEventNames(app, "Facebook"), "AdClick"), 1);

    Service()._InitializeBannerAds();
    // Called a second time because impressions are counted one by one: the two calls lead to two
    // revenue reports, with no ad_result among them.
    Service()._InitializeBannerAds();
    app.RunFor(0.5);
    EXPECT_EQ(TakeEventNames(app, "ThinkingAnalytics"), Texts(2, "applovin_ad_revenue_impression_level"));
}

TEST_F(Ads, WithoutTheMediationServiceNothingLoadsOrPlays) {
    // Has to be written before Start. An empty object configures no service at all, so the hub
    // runs without anything that could load an ad.
    app.WriteServiceConfig("{}");
    Start();
    app.RunFor(5, 0.1);
    EXPECT_FALSE(Play(Rewarded));
    EXPECT_TRUE(Mediation().loadRequests.empty());
}

TEST_F(Ads, AnEmptyUnitIdIsNamedOnceAndNothingLoadsForIt) {
    std::string config = ReadFile(SourceFolder() / "assets/config/ServiceConfig.json");
    // Blanks the rewarded unit id and leaves the interstitial's alone, so one type must keep
    // working while the other has nothing to ask for.
    config.replace(config.find("sandbox-rewarded"), std::string_view("sandbox-rewarded").size(), "");
    app.WriteServiceConfig(config);
    const FacadeLog log;
    Start();
    ASSERT_TRUE(app.RunUntil([&] { return Hub().IsReady(Interstitial); }));
    // Ten more seconds give a repeated complaint the chance to appear; one line is expected all
    // the same.
    app.RunFor(10, 0.1);
    EXPECT_FALSE(Hub().IsReady(Rewarded));
    EXPECT_EQ(Mediation().loadRequests, (std::map<std::string, int>{{"sandbox-interstitial", 1}}));
    EXPECT_EQ(
        std::ranges::count_if(log.Lines(), [](const std::string& line) { return line.find("unit") != line.npos; }), 1);
    // The message has to name both the ad type and the configuration field, so that the empty
    // entry can be found.
    EXPECT_THAT(log.Lines(), testing::Contains(testing::AllOf(testing::HasSubstr("Rewarded"),
                                                              testing::HasSubstr("rewardedPlaceAndroid"))));
}

using AdThreads = Ads;

// The alias gives this test a suite name of its own, by which a test filter can select it, with
// the fixture unchanged.
TEST_F(AdThreads, TheGameHearsOnTheMainThreadWhereverTheMediationCalls) {
    app.packages.courier->UseThread();
    Mediation().failing = true;
    Start();
    std::vector<std::thread::id> threads;
    // Takes any arguments, so the same lambda serves as the event handler and as the answer to
    // Play.
    const auto note = [&](auto&&...) { threads.push_back(std::this_thread::get_id()); };
    UtilsEvent::Subscribe<EventAdLoadFail>(note);
    ASSERT_TRUE(app.RunUntil([&] { return !threads.empty(); }));
    // Switched off straight after the first failure, before a retry could add another entry.
    Mediation().failing = false;
    WaitForAds();
    ASSERT_TRUE(Hub().Play(1, Rewarded, "shop", note));
    app.RunFor(0.5);
    // Compares number and thread at once: one entry for the failed load and one for the answer,
    // both from the thread that runs the test.
    EXPECT_EQ(threads, std::vector(2, std::this_thread::get_id()));
    EXPECT_EQ(Common()->AdRewardWatchedCount, 1);
}

}  // namespace
}  // namespace Mirel::Testing
