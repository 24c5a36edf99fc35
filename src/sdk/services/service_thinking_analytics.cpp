/*
 * Forwards events and player properties to the analytics package. Events pass through Track, which
 * merges in the game's custom properties first, while the User methods send their values as given.
 * The revenue methods combine both: an event for the single payment and properties for the
 * player's totals. Init has to run before the rest, as it configures the package.
 */
#include "sdk/services/service_thinking_analytics.h"

#include "platform/engine/engine.h"
#include "platform/packages/thinking_analytics_package.h"
#include "sdk/core/utils_time.h"

namespace MirelSDK {

namespace {

ThinkingAnalyticsPackage& Package() { return Engine::Current().Require<ThinkingAnalyticsPackage>(); }

}  // namespace

void ServiceThinkingAnalytics::Init(Config config) {
    const auto* record =
        KeepConfig<ServiceConfigTA>(std::move(config), "config ThinkingAnalytics is null. please check");
    if (!record) return;
    LogEnable = true;
    Package().Init({.appId = record->appIdRelease,
                    .serverUrl = record->serverUrl,
                    .logs = false,
                    .automaticEvents = true,
                    .sharesWithAppsFlyer = true});
    L("TA appId is {0}", record->appIdRelease);
}

void ServiceThinkingAnalytics::SetUserId(std::string_view userId) {
    L(" Set userId:{0}", userId);
    if (!userId.empty()) Package().Login(userId);
}

void ServiceThinkingAnalytics::UserAdd(const Parameters& dict) { Package().UserAdd(dict); }
void ServiceThinkingAnalytics::UserSet(const Parameters& dict) { Package().UserSet(dict); }
void ServiceThinkingAnalytics::UserSetOnce(const Parameters& dict) { Package().UserSetOnce(dict); }
void ServiceThinkingAnalytics::SetSuperProperties(const Parameters& dict) { Package().SetSuperProperties(dict); }

void ServiceThinkingAnalytics::Track(std::string_view eventName, const Parameters& dict) {
    Package().Track(eventName, AppendSuperProperties(dict));
}

// Works on its own copy, so the caller's parameters stay as they were. With an event of level 3
// and custom properties of level 5 and coins 10, the result is level 3 and coins 10, and the
// repeated level is logged.
Parameters ServiceThinkingAnalytics::AppendSuperProperties(Parameters dict) const {
    if (!GetCustomSuperProperties) return dict;
    try {
        for (const auto& [key, value] : GetCustomSuperProperties()) {
            if (dict.Find(key)) {
                E("CustomSuperProperty repeated:{0}", key);
            } else {
                dict.Set(key, value);
            }
        }
    } catch (...) {
        // Logged here and then passed on, so Track never reaches the package with half-merged
        // properties.
        E("exception when AppendSuperProperties:{0}", DescribeCurrentException());
        throw;
    }
    return dict;
}

// The event goes first: if the custom properties throw, the player's `ad_amount` is not raised
// either. The country code is not sent.
void ServiceThinkingAnalytics::TrackAdRevenue(const AdRevenue& ad) {
    Track("applovin_ad_revenue_impression_level", {{"network_name", ad.network},
                                                   {"networkplacement", ad.networkPlacement},
                                                   {"revenue", ad.revenue},
                                                   {"ad_unit_id", ad.adUnit},
                                                   {"placement", ad.placement},
                                                   {"ad_format", ad.adFormat}});
    UserAdd({{"ad_amount", ad.revenue}});
}

void ServiceThinkingAnalytics::TrackPurchase(const PurchaseRevenue& purchase) {
    // Read once, so that a first purchase has the same first and last charge time.
    const uint64_t now = UtilsTime::TimeMilliseconds();
    const uint64_t cents = purchase.revenueInUsdCents;
    // The total excludes this purchase. For a first one of 499 cents it is 0, so the first-charge
    // properties are set, `charge_amount` grows by 499 and `charge_times` by 1.
    const bool isFirst = purchase.revenueTotal == 0;
    if (isFirst) UserSetOnce({{"charge_time_first", now}, {"charge_amount_first", cents}});
    if (purchase.highestRevenue != 0) UserSetOnce({{"charge_amount_highest", purchase.highestRevenue}});
    // The player's properties are updated before the event, so they are sent even if the custom
    // properties make Track throw.
    UserSet({{"charge_time_last", now}});
    UserAdd({{"charge_amount", cents}, {"charge_times", 1}});
    Track("purchase", {{"price", purchase.price},
                       {"currency", purchase.currency},
                       {"transactionId", purchase.transactionId},
                       {"isTest", purchase.isTest},
                       {"productId", purchase.productId},
                       {"iap_price_usd_cent", cents},
                       {"is_first_iap", isFirst}});
}

}  // namespace MirelSDK
