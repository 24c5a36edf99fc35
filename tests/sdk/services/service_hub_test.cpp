/*
 * Runs the service hub through whole launches and compares what the simulated packages were told,
 * word for word and in order. Init creates the services from the records of the configuration, and
 * the hub's tracking calls then fan out to them, each service putting the data into its own form.
 * Told hands over the lines gathered since the last call and also drops those that its filter
 * leaves out, so where a test calls it matters. Small ad revenue is kept in the preferences and
 * survives a restart, while package flags are set anew after one.
 */
#include <cmath>
#include <limits>

#include "platform/device/preferences.h"
#include "sandbox/packages/simulated_analytics.h"
#include "sandbox/packages/simulated_android.h"
#include "sdk/codec/utils_player_id.h"
#include "sdk/core/utils_time.h"
#include "sdk/device/utils_native.h"
#include "sdk/services/service_config.h"
#include "sdk/services/service_facebook.h"
#include "sdk/services/service_firebase.h"
#include "sdk/services/service_thinking_analytics.h"
#include "tests/sdk/services/services_fixture.h"
#include "tests/support/facade_log.h"

namespace MirelSDK {
namespace {

using Mirel::Testing::FacadeLog;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

struct Services : ServicesFixture {
    void StartWithFacebook() {
        Start();
        Hub().ServiceFacebook->Start();
        Settle();
        // Throws away the lines of the start, so that a test sees just what its own calls cause.
        Told();
    }
    static void Earn(double dollars, const char* format = "INTER") {
        Hub().TrackAdRevenue(dollars, "net", "slot", "unit", "shop", "US", format);
    }
};

TEST_F(Services, StartOnceInTheOrderOfTheirRecordsAndReportTheApp) {
    Hub().Init();
    // The list below is exact, so a second Init that did anything would show up as repeated lines.
    Hub().Init();
    EXPECT_THAT(Told(), ElementsAre("AppsFlyer currency USD", "AppsFlyer enable tcf", "AppsFlyer user_id 0",
                                    StartsWith("ThinkingAnalytics start https://analytics.invalid"),
                                    "AIHelp start support.invalid",
                                    R"(ThinkingAnalytics user_set_once {"app_version_first":"1.0.0"})",
                                    R"(ThinkingAnalytics user_set_once {"app_build_first":100})",
                                    R"(ThinkingAnalytics user_set {"device_id":"test-device"})",
                                    R"(ThinkingAnalytics user_set {"client_os":"Android"})",
                                    R"(ThinkingAnalytics user_set {"app_version":"1.0.0"})",
                                    R"(ThinkingAnalytics user_set {"app_build":100})",
                                    R"(ThinkingAnalytics super_properties {"app_build":100})"));
    EXPECT_EQ(app.network->UserAgent(), "Mirel/Google/1.0.0");
    EXPECT_FALSE(Hub().ServiceApple);
}

TEST_F(Services, TheAdvertisingIdBecomesASuperPropertyAndFillsTheProfile) {
    Start();
    app.android->advertisingId = "ad-id";
    app.Common().Adid = "older";
    app.Common().PlayerId = 4100;
    UtilsNative::InitAdId([] { Hub().InitProperty(); });
    Settle();
    EXPECT_THAT(
        Told("ThinkingAnalytics"),
        ElementsAre(R"(super_properties {"app_id":"test.mirel","player_id":")" + UtilsPlayerId::DecimalToBased(4100) +
                    R"(","user_id":"ad-id","idfa":"","idfv":"","advertising_id":"ad-id","is_test":false,)"
                    R"("att_status":false,"notification_status":true})"));
    EXPECT_EQ(app.Common().Gaid.Get(), "ad-id");
    // The new advertising id fills Gaid and the super properties, but an Adid that is already set
    // is not overwritten.
    EXPECT_EQ(app.Common().Adid.Get(), "older");
}

TEST_F(Services, AMissingRepeatedOrUnusedRecordIsSkippedAndTheLaterOnesCount) {
    // The records differ in what is wrong with them: AppsFlyer is switched off, TA goes by another
    // name, Facebook claims a name that Firebase already has, and Admob is absent. AIHelp comes
    // last to show that reading goes on after a skipped record.
    app.WriteServiceConfig(R"({"AppsFlyer": {"isUse": false}, "TA": {"name": "Other"}, "Firebase": {},
                               "Facebook": {"name": "Firebase"}, "AIHelp": {}})");
    const FacadeLog log;
    Start();
    Texts listed;
    for (const auto& [name, record] : ServiceConfig::Instance()->Configs) listed.push_back(name);
    EXPECT_THAT(listed, ElementsAre("Other", "Firebase", "AIHelp"));
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("Admob is missing")));
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("Facebook repeats the name Firebase")));
    EXPECT_TRUE(Hub().ServiceAIHelp);

    // With TA listed as Other, no service takes the user property. The sale arrives once at
    // Firebase, although two records carry that name.
    Hub().UserSet({{"level", 1}});
    Hub().TrackEventMarket("sale");
    EXPECT_THAT(Told(), ElementsAre("Firebase event sale"));
}

TEST_F(Services, AFailedStartStopsAtThatServiceAndIsNotRepeated) {
    const FacadeLog log;
    app.packages.thinkingAnalytics->failing = true;
    EXPECT_THROW(Hub().Init(), StateError);
    EXPECT_THAT(log.Lines(), Contains(StartsWith("Service[ThinkingAnalytics] initialise failed:")));
    // The package is still failing, so another attempt would throw here. AppsFlyer, created before
    // the failure, stays; ThinkingAnalytics and the later Firebase are left null.
    Hub().Init();
    EXPECT_TRUE(Hub().ServiceAppsFlyer);
    EXPECT_FALSE(Hub().ServiceThinkingAnalytics || Hub().ServiceFirebase);

    for (const char* resource : {"", "not enciphered"}) {
        // The resource is replaced before the restart, so that the new launch reads it. Both an
        // empty text and one that can't be deciphered must end in a DataError.
        app.WriteResource("Config/ServiceConfig.txt", resource);
        app.Restart();
        EXPECT_THROW(Hub().Init(), DataError) << resource;
    }
}

TEST_F(Services, EachKindOfEventReachesItsServicesInTheirOwnForm) {
    StartWithFacebook();
    // An empty event name or an empty set of properties sends nothing, so these three calls leave
    // no line in the list below.
    Hub().TrackEvent("");
    Hub().TrackEventMarket("");
    Hub().UserAdd({});
    // Firebase gets its parameters as text, plus a numeric value taken from the price when that
    // reads as a number: "1.5" gives 1.5, while "free" in the next event gives none.
    // ThinkingAnalytics keeps the types as they were passed.
    Hub().TrackEvent("won", {{"level", 3}, {"price", "1.5"}});
    Hub().TrackEventMarket("sale", {{"price", "free"}, {"first", true}});
    // A null parameter is handled differently by each service: Facebook passes it on, Firebase
    // leaves it out, and AppsFlyer sends no event for this call.
    Hub().TrackEventMarket("gap", {{"nothing", nullptr}, {"n", 1}});
    EXPECT_THAT(Told(), ElementsAre(R"(Firebase event won {"level":"3","price":"1.5","value":1.5})",
                                    R"(ThinkingAnalytics event won {"level":3,"price":"1.5"})",
                                    R"(AppsFlyer event sale {"price":"free","first":"True"})",
                                    R"(Facebook event sale {"price":"free","first":true})",
                                    R"(Firebase event sale {"price":"free","first":"True"})",
                                    R"(Facebook event gap {"nothing":null,"n":1})", R"(Firebase event gap {"n":"1"})"));
}

TEST_F(Services, AdRevenueReachesEveryTrackerInCreationOrder) {
    StartWithFacebook();
    // A revenue of 0.25 is above one cent, so the collected total goes out at once with the full
    // amount. Facebook gets the format under its own name, rewarded_video.
    Earn(0.25, "REWARDED");
    const std::string impression = R"( {"ad_platform":"AppLovin","ad_source":"net","ad_format":"REWARDED",)"
                                   R"("ad_unit_name":"unit","value":0.25,"currency":"USD"})";
    EXPECT_THAT(
        Told(),
        ElementsAre(R"(AppsFlyer event ad_revenue {"network":"net","ad_format":"REWARDED","country":"US",)"
                    R"("ad_unit":"unit","ad_type":"REWARDED","placement":"shop","af_revenue":"0.25"})",
                    R"(ThinkingAnalytics event applovin_ad_revenue_impression_level {"network_name":"net",)"
                    R"("networkplacement":"slot","revenue":0.25,"ad_unit_id":"unit","placement":"shop",)"
                    R"("ad_format":"REWARDED"})",
                    R"(ThinkingAnalytics user_add {"ad_amount":0.25})", "Firebase event ad_impression" + impression,
                    "Firebase event Ad_Impression_Revenue" + impression,
                    R"(Firebase event Total_Ads_Revenue_001 {"value":0.25,"currency":"USD"})",
                    R"(Facebook event AdImpression {"fb_currency":"USD","ad_type":"rewarded_video","value":0.25})"));
    // Facebook is not told of banner revenue at all.
    Earn(0.25, "BANNER");
    EXPECT_THAT(Told("Facebook"), IsEmpty());
}

TEST_F(Services, SmallAdRevenueAddsUpToACentAcrossLaunches) {
    Start();
    // Two earnings make 0.008, which is less than a cent and stays in the preferences. The third,
    // after the restart, makes 0.012, and that whole sum is sent and not just one cent of it.
    Earn(0.004);
    Earn(0.004);
    EXPECT_THAT(Told("Firebase"), Not(Contains(HasSubstr("Total_Ads"))));
    app.Restart();
    Start();
    Earn(0.004);
    EXPECT_THAT(Told("Firebase"), Contains(StartsWith(R"(event Total_Ads_Revenue_001 {"value":0.012)")));
    // The default of 1 tells a stored zero from a missing entry: the lot must have been written
    // back as 0.
    EXPECT_EQ(Preferences::Current().GetFloat("RededeTroasCache", 1), 0);
}

TEST_F(Services, ARevenueThatIsNoAmountLeavesTheLotsGoing) {
    Start();
    // NaN, a negative amount and infinity must not touch the lot, so it holds just the 0.004 that
    // comes last. The next 0.007 brings it to 0.011, which is over a cent and is sent.
    for (const double revenue : {std::nan(""), -0.5, std::numeric_limits<double>::infinity(), 0.004}) Earn(revenue);
    EXPECT_FLOAT_EQ(Preferences::Current().GetFloat("RededeTroasCache"), 0.004F);
    Earn(0.007);
    EXPECT_THAT(Told("Firebase"), Contains(StartsWith(R"(event Total_Ads_Revenue_001 {"value":0.011)")));

    Preferences::Current().SetFloat("RededeTroasCache", std::nanf(""));  // As an earlier version left it.
    // A stored NaN counts as an empty lot, so 0.02 goes out by itself. Added to NaN, it would stay
    // NaN, and a comparison with one cent would never hold.
    Earn(0.02);
    EXPECT_THAT(Told("Firebase"), Contains(StartsWith(R"(event Total_Ads_Revenue_001 {"value":0.02)")));
}

TEST_F(Services, APurchaseReachesEveryTrackerAndATestOneAllButFacebook) {
    StartWithFacebook();
    // The time can be compared as exact text because no frame is stepped between this reading and
    // the purchase.
    const std::string now = ToText(UtilsTime::TimeMilliseconds());
    // The receipt id store-1 is taken from the TransactionID in the JSON text, while the order id
    // is the t1 passed in. The amount between the two 109s is 0, and the purchase is reported as
    // the first.
    Hub().TrackPurchase(0.99, "EUR", "coins", "t1", false, 109, 0, 109, R"({"TransactionID": "store-1"})");
    EXPECT_THAT(
        Told(),
        ElementsAre(
            R"(AppsFlyer event af_purchase {"af_currency":"EUR","af_revenue":"0.99","af_quantity":"1",)"
            R"("af_content_id":"coins","af_receipt_id":"store-1","af_validated":"true","af_order_id":"t1"})",
            R"(ThinkingAnalytics user_set_once {"charge_time_first":)" + now + R"(,"charge_amount_first":109})",
            R"(ThinkingAnalytics user_set_once {"charge_amount_highest":109})",
            R"(ThinkingAnalytics user_set {"charge_time_last":)" + now + "}",
            R"(ThinkingAnalytics user_add {"charge_amount":109,"charge_times":1})",
            R"(ThinkingAnalytics event purchase {"price":0.99,"currency":"EUR","transactionId":"t1","isTest":false,)"
            R"("productId":"coins","iap_price_usd_cent":109,"is_first_iap":true})",
            R"(Firebase event purchase {"price":"0.99","value":0.99,"currency":"EUR","productId":"coins",)"
            R"("transactionId":"t1","isTest":"False"})",
            R"(Facebook purchase {"product_id":"coins","amount":0.99,"currency":"EUR"})"));

    // A receipt that isn't JSON gives an empty receipt id and doesn't stop the report. The list
    // ends at Firebase, as a test purchase is kept from Facebook, and the user_set_once line of
    // the first purchase is not repeated.
    Hub().TrackPurchase(0.99, "EUR", "coins", "t2", true, 109, 109, 109, "not json");
    EXPECT_THAT(Told(), ElementsAre(HasSubstr(R"("af_receipt_id":"")"), HasSubstr("charge_amount_highest"),
                                    HasSubstr("charge_time_last"), HasSubstr("charge_times"),
                                    HasSubstr(R"("is_first_iap":false)"), StartsWith("Firebase event purchase")));

    // A purchase with all amounts at zero must not be written as the highest charge.
    Hub().TrackPurchase(0, "EUR", "gift", "t3", false, 0, 0, 0, "");
    EXPECT_THAT(Told("ThinkingAnalytics"), Not(Contains(HasSubstr("charge_amount_highest"))));
}

TEST_F(Services, SuperPropertiesAreAskedForAnewAndYieldToTheEventsOwn) {
    Start();
    int level = 0;
    // This is a reference to the service's own field, so the assignments below replace the
    // function that the service calls.
    auto& custom = Hub().ServiceThinkingAnalytics->GetCustomSuperProperties;
    custom = [&] { return Parameters{{"level", ++level}, {"mode", "any"}}; };
    const Parameters reused{{"mode", "hard"}};
    Hub().TrackEvent("won", reused);
    // The same parameters are sent twice to show that merging leaves them as they were. A level of
    // 1 left over from the first event would win over the new 2, because the event's own values
    // take precedence, as "hard" does over "any".
    Hub().TrackEvent("won", reused);
    custom = []() -> Parameters { throw StateError("no state"); };
    // An exception from the function reaches the caller, and the event "lost" is not sent to
    // ThinkingAnalytics.
    EXPECT_THROW(Hub().TrackEvent("lost"), StateError);
    EXPECT_THAT(Told("ThinkingAnalytics"),
                ElementsAre(R"(event won {"mode":"hard","level":1})", R"(event won {"mode":"hard","level":2})"));
}

TEST_F(Services, FirebaseDropsCallsUntilItIsReadyAndThenLearnsEachPlayerOnce) {
    // The crash reporter fails while Firebase starts, which must not keep Firebase from becoming
    // ready and learning the player's id.
    app.packages.crashReporter->failing = true;
    app.GetEngine().Provide<CrashReporter>(app.packages.crashReporter);
    app.Common().PlayerId = 7;
    Hub().Init();
    Hub().TrackEvent("early");
    // Firebase isn't ready before Settle, so neither this setting nor the event "early" is sent,
    // and neither is made up for later.
    Hub().ServiceFirebase->SetDMA(true);
    Settle();
    EXPECT_THAT(Told("Firebase"), ElementsAre("enable collection", "user_id 7"));

    app.packages.crashReporter->failing = false;
    app.Common().PlayerId = 8;
    Settle();
    // Each of the four hears the new player once. Crashlytics, working again, gets 8 and no
    // belated 7.
    EXPECT_THAT(Told(),
                ElementsAre("Firebase user_id 8", "Crashlytics user_id 8", "Max user_id 8", "AIHelp user_id 8"));

    app.Restart();
    // A Firebase that fails to start doesn't break the launch; events meant for it are dropped
    // without an error.
    app.packages.firebase->failing = true;
    Start();
    Hub().TrackEvent("late");
    EXPECT_THAT(Told("Firebase"), IsEmpty());
}

}  // namespace
}  // namespace MirelSDK
