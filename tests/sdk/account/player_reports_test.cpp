/*
 * Checks what the simulated analytics package is told about a player at sign-in, after a day has
 * passed and at a purchase, and how attribution data is merged into the stored record. The fixture
 * brings up the services and throws away what start-up reported. A test then acts through the app
 * or an event and reads the lines added since the last read. Reading takes the lines away, so
 * every read starts a new stretch.
 */
#include <gmock/gmock.h>

#include "platform/base/format.h"
#include "platform/packages/product.h"
#include "proto/purchase.pb.h"
#include "sandbox/packages/simulated_ad_mediation.h"
#include "sandbox/packages/simulated_analytics.h"
#include "sdk/codec/utils_player_id.h"
#include "sdk/events/server_events.h"
#include "sdk/services/service_apps_flyer.h"
#include "sdk/services/service_hub.h"
#include "tests/sdk/profile/player_device.h"
#include "tests/support/analytics_log.h"

namespace MirelSDK {
namespace {

using testing::Contains;

struct PlayerReports : testing::Test {
    PlayerReports() {
        app.packages.adMediation->silent = true;  // Or it would start the attribution, which reports too.
        ServiceHub::Instance().Init();
        Reported();
    }

    // Cuts the package name off, so "ThinkingAnalytics event heart_beat" becomes "event
    // heart_beat". A line without a space stays whole, as npos + 1 wraps to 0.
    Texts Reported() const {
        Texts lines = TakeAnalyticsLines(app, "ThinkingAnalytics");
        for (std::string& line : lines) line.erase(0, line.find(' ') + 1);
        return lines;
    }

    PlayerDevice app;
};

TEST_F(PlayerReports, ASignInSaysWhoThePlayerIs) {
    ASSERT_TRUE(app.SignIn());
    const uint64_t id = app.Store().PlayerId();
    const std::string player = R"({"player_id":")" + UtilsPlayerId::DecimalToBased(id) + "\"}";
    const Texts expected{
        R"(user_set {"facebook_id":"","facebook_email":"","facebook_name":"","apple_id":"","apple_email":""})",
        "user_id " + ToText(id),
        "super_properties " + player,
        "user_set " + player,
        R"(user_set_once {"register_time":)" + ToText(app.Common().InstalledAt.Get()) + R"(,"is_test":false})",
        "event heart_beat",
    };
    EXPECT_EQ(Reported(), expected);

    app.Common().ActiveData.RegisterDaysTotal = 9;  // The stored total is never lowered, and is not reported.
    app.RunFor(26, 0.25);
    EXPECT_EQ(Reported(), Texts{R"(user_set {"active_days":1,"register_days":1})"});
}

TEST_F(PlayerReports, APurchaseIsReportedWithTheTotalBeforeIt) {
    const auto product = std::make_shared<Product>();
    product->definition.id = "gems";
    // The two prices differ on purpose of the check: 4.5 is reported as the price, while the
    // order's "4.99" becomes 499 cents.
    product->metadata.localizedPrice = 4.5;
    product->metadata.isoCurrencyCode = "EUR";
    const auto response = std::make_shared<Protocol::VerifyOrderResponse>();
    response->mutable_order()->set_price("4.99");
    response->mutable_order()->set_transaction_id("t1");
    UtilsEvent::Send(EventIAPSuccess(product, response));

    // StartsWith leaves the fields after is_first_iap open, and Contains allows other lines beside
    // the purchase.
    EXPECT_THAT(Reported(), Contains(testing::StartsWith(
                                R"(event purchase {"price":4.5,"currency":"EUR","transactionId":"t1","isTest":false,)"
                                R"("productId":"gems","iap_price_usd_cent":499,"is_first_iap":true)")));
}

TEST_F(PlayerReports, AttributionFillsOnlyWhatTheRecordLacks) {
    app.Common().Marketing.AdGroup = "kept";
    app.packages.appsFlyer->conversionData = R"({"campaign": "spring", "adgroup": "new"})";
    const auto service = ServiceHub::Instance().ServiceAppsFlyer;
    // Started by hand, as the silent mediation of the fixture will not do it.
    service->Start();
    app.RunFor(1.1);

    EXPECT_EQ(app.Common().Marketing.Campaign.Get(), "spring");
    EXPECT_EQ(app.Common().Marketing.AdGroup.Get(), "kept");
    EXPECT_NE(app.Common().AppsFlyerId.Get(), "");
}

}  // namespace
}  // namespace MirelSDK
