/*
 * Checks what becomes of the install data that the AppsFlyer package answers with: the service
 * brings it to a fixed set of keys, reports it through ThinkingAnalytics and marks the wait as
 * over. The simulated answer has to be set before the service's Start, and Settle then lets it
 * arrive.
 */
#include "sdk/services/service_apps_flyer.h"

#include "sandbox/packages/simulated_analytics.h"
#include "tests/sdk/services/services_fixture.h"

namespace MirelSDK {
namespace {

using Attribution = ServicesFixture;

TEST_F(Attribution, TheOriginOfTheInstallIsReportedWithEveryKey) {
    Start();
    // The unknown key x is dropped, ad_id stays a number, and keys that are absent here go out as
    // empty text.
    app.packages.appsFlyer->conversionData =
        R"({"campaign": "spring", "af_status": "Non-organic", "ad_id": 7, "x": 1})";
    const auto service = Hub().ServiceAppsFlyer;
    service->Start();
    EXPECT_FALSE(service->InitFinished);
    Settle();
    const std::string origin =
        R"({"af_status":"Non-organic","media_source":"","campaign_id":"","campaign":"spring","adgroup_id":"",)"
        R"("adgroup":"","adset_id":"","adset":"","ad_id":7,"ad":"","af_siteid":"","af_channel":"","keyword_id":"",)"
        R"("keyword_name":""})";
    EXPECT_EQ(Told("ThinkingAnalytics"), (Texts{"user_set_once " + origin, "event sendagentattribute " + origin}));
    EXPECT_TRUE(service->InitFinished);
    EXPECT_EQ(service->GetConversionDataString("campaign"), "spring");
    // The stored ad_id is the number 7, and the text getter answers with an empty string for a
    // value that isn't text.
    EXPECT_EQ(service->GetConversionDataString("ad_id"), "");
}

// An answer without data is reported all blank, but sets no property: those could never be set again.
TEST_F(Attribution, AFailedEmptyOrMalformedAnswerStillEndsTheWait) {
    const std::string blank =
        R"(event sendagentattribute {"af_status":"","media_source":"","campaign_id":"","campaign":"",)"
        R"("adgroup_id":"","adgroup":"","adset_id":"","adset":"","ad_id":"","ad":"","af_siteid":"","af_channel":"",)"
        R"("keyword_id":"","keyword_name":""})";
    for (const std::string data : {"fails", "", "{broken", "[1]", "null"}) {
        SCOPED_TRACE(data);
        app.Restart();
        app.packages.adMediation->silent = true;
        Start();
        app.packages.appsFlyer->failing = data == "fails";
        app.packages.appsFlyer->conversionData = data;
        Hub().ServiceAppsFlyer->Start();
        Settle();
        EXPECT_TRUE(Hub().ServiceAppsFlyer->InitFinished);
        EXPECT_FALSE(Hub().ServiceAppsFlyer->HasConversionData());
        // A reported failure sends nothing. The other four answers send the blank event, with no
        // user_set_once before it.
        EXPECT_EQ(Told("ThinkingAnalytics"), data == "fails" ? Texts{} : Texts{blank});
    }
}

}  // namespace
}  // namespace MirelSDK
