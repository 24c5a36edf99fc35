/*
 * Starts Firebase and feeds it events, consent and the player id. `Init` only asks for the
 * dependency check; `OnDependenciesChecked` then enables collection, sets `Initialise` and
 * requests the instance id, with each answer brought to the main thread. `Update` hands over the
 * player id when it changes. Ad revenue and purchases both go out through `Track`, and ad revenue
 * is also summed in the preferences until it is large enough for an event of its own.
 */
#include "sdk/services/service_firebase.h"

#include <cmath>

#include "platform/device/preferences.h"
#include "platform/packages/crash_reporter.h"
#include "sdk/device/utils_native.h"
#include "sdk/events/events.h"
#include "sdk/records/profile_common.h"
#include "sdk/services/on_main_thread.h"
#include "sdk/services/service_ai_help.h"
#include "sdk/services/service_hub.h"

namespace MirelSDK {

namespace {

// Ad revenue is also reported in lots of at least a cent. The key holds what has come in since the last lot.
constexpr std::string_view UnreportedRevenueKey = "RededeTroasCache";
constexpr double SmallestLot = 0.01;

FirebasePackage& Package() { return Engine::Current().Require<FirebasePackage>(); }

// Crash reporting is secondary here: whatever the reporter throws, or a failure to get hold of it,
// is logged and goes no further, so start-up and `Update` carry on.
template <class Use>
void TellCrashReporter(std::string_view call, Use use) {
    try {
        use(Engine::Current().Require<CrashReporter>());
    } catch (...) {
        UtilsLog::E("[Firebase] {0} failed: {1}", call, DescribeCurrentException());
    }
}

}  // namespace

void ServiceFirebase::Init(Config config) {
    if (!KeepConfig<ServiceConfigFirebase>(std::move(config), "config Firebase is null. please check")) return;
    // Calls are dropped again after a repeated `Init`, until the new check has answered.
    Initialise = false;
    Package().CheckDependencies(OnMainThread(this, &ServiceFirebase::OnDependenciesChecked));
}

void ServiceFirebase::OnDependenciesChecked(DependencyStatus status) {
    // On failure `Initialise` stays false, so the calls that test it go on doing nothing.
    if (status != DependencyStatus::Available) {
        return UtilsLog::E("Could not resolve all Firebase dependencies: {0}", status);
    }
    L("Firebase Plugin.Initialized1");
    Package().EnableCollection();
    TellCrashReporter("SetCustomKey", [](CrashReporter& reporter) {
        reporter.SetCustomKey("Country", UtilsNative::GetCountryIsoCode());
    });
    Initialise = true;
    Package().RequestInstanceId(OnMainThread(this, &ServiceFirebase::OnInstanceIdReceived));
}

void ServiceFirebase::OnInstanceIdReceived(const std::string& instanceId) {
    UtilsEvent::Send(EventFirebaseInstanceIdReceived(instanceId));
}

void ServiceFirebase::Update(float /*timeDelta*/) {
    if (!Initialise) return;
    // Reached only after the `Initialise` test, so that a change of id is not taken while it could
    // not be passed on.
    const auto userId = _playerId.TakeChange();
    if (!userId) return;
    Package().SetUserId(*userId);
    TellCrashReporter("SetUserId", [&](CrashReporter& reporter) { reporter.SetUserId(*userId); });
}

void ServiceFirebase::SetDMA(bool canRequestAds) {
    if (Initialise) Package().SetConsent({canRequestAds, canRequestAds, canRequestAds, canRequestAds});
}

void ServiceFirebase::InitializeFirebaseMessaging() {
    // A call that comes too early is not remembered, so it has to be made again once `Initialise`
    // is set.
    if (Initialise) Package().SetPushTokenListener(OnMainThread(this, &ServiceFirebase::OnTokenReceived));
}

void ServiceFirebase::OnTokenReceived(const std::string& token) {
    UtilsLog::Conceal(token);
    // Support and the common record are independent of each other, and either may be absent.
    if (const auto& support = ServiceHub::Instance().ServiceAIHelp) support->UpdatePushToken(token);
    if (const auto common = CurrentPlayer::Common()) common->FirebaseInstanceId = token;
}

void ServiceFirebase::Track(std::string_view eventId, const Parameters& dict) {
    if (!Initialise || eventId.empty()) return;
    std::vector<Parameter> parameters;
    for (const auto& [key, value] : dict) {
        if (value.IsNull()) {
            E(" Track Error: value is null in:{0}", key);
            continue;
        }
        const std::string text = value.ToString();
        parameters.emplace_back(key, text);
        // A price whose text is "4.99" goes out as the text "price" and again as the number 4.99
        // under "value". Other keys go out as text alone.
        if (key != "price" && key != "value") continue;
        if (const auto number = ParseNumber<double>(Trim(text))) {
            parameters.emplace_back("value", *number);
        } else {
            // The text has already been added, so only the number is missing from the event.
            E(" Track Error: value({0}) cannot be convert to double in:{1}", text, key);
        }
    }
    Package().LogEvent(eventId, parameters);
}

void ServiceFirebase::TrackAdRevenue(const AdRevenue& ad) {
    // `Track` makes this test too, but `AccumulateAdRevenue` does not. Without it a full lot would
    // be set back to zero although its event was dropped.
    if (!Initialise) return;
    const Parameters impression{{"ad_platform", "AppLovin"}, {"ad_source", ad.network}, {"ad_format", ad.adFormat},
                                {"ad_unit_name", ad.adUnit}, {"value", ad.revenue},     {"currency", "USD"}};
    Track("ad_impression", impression);
    Track("Ad_Impression_Revenue", impression);
    AccumulateAdRevenue(ad.revenue);
}

// One revenue that is no amount would spoil the stored sum, and with it every lot after it.
void ServiceFirebase::AccumulateAdRevenue(double revenue) {
    if (!std::isfinite(revenue) || revenue < 0) return;
    Preferences& preferences = Preferences::Current();
    const double unreported = preferences.GetFloat(UnreportedRevenueKey);  // An earlier version may have spoilt it.
    // With 0.006 stored, a revenue of 0.003 gives about 0.009, which is only stored. A further
    // 0.005 gives about 0.014, which is sent whole, and the store goes back to 0.
    auto sum = static_cast<float>((std::isfinite(unreported) ? unreported : 0) + revenue);
    if (sum >= SmallestLot) {
        Track("Total_Ads_Revenue_001", {{"value", sum}, {"currency", "USD"}});
        sum = 0;
    }
    // Saved after each revenue, so that the remainder outlives the session and a lot already sent
    // is not counted again.
    preferences.SetFloat(UnreportedRevenueKey, sum);
    preferences.Flush();
}

void ServiceFirebase::TrackPurchase(const PurchaseRevenue& purchase) {
    // Because of its "price" key, `Track` also sends the amount as the number "value".
    Track("purchase", {{"price", purchase.price},
                       {"currency", purchase.currency},
                       {"productId", purchase.productId},
                       {"transactionId", purchase.transactionId},
                       {"isTest", purchase.isTest}});
}

}  // namespace MirelSDK
