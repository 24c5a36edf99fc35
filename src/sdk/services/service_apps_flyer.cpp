/*
 * Connects the AppsFlyer package to the runtime in both directions. `Init` configures the package
 * and registers the listeners, and `Start`, a separate later step, sets it going. Inbound, the
 * listener component parses the conversion data, stores it in the service that `ServiceHub` holds,
 * and forwards it to the hub as user properties and an event. Outbound, ad revenue and purchases
 * are turned into parameters that all pass through `Track`, which sends them as texts.
 */
#include "sdk/services/service_apps_flyer.h"

#include "platform/base/json.h"
#include "platform/base/scope_exit.h"
#include "platform/engine/scene_object.h"
#include "sdk/services/current_player.h"
#include "sdk/services/on_main_thread.h"
#include "sdk/services/service_hub.h"

namespace MirelSDK {

namespace {

constexpr std::string_view ConversionKeys[] = {"af_status", "media_source", "campaign_id", "campaign",    "adgroup_id",
                                               "adgroup",   "adset_id",     "adset",       "ad_id",       "ad",
                                               "af_siteid", "af_channel",   "keyword_id",  "keyword_name"};

AppsFlyerPackage& Package() { return Engine::Current().Require<AppsFlyerPackage>(); }

// Empty text gives no data silently, while text that does not parse is logged first. Neither lets
// a `DataError` out, so the callback that uses this can carry on without data.
std::optional<Parameters> ParseConversionData(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return JsonNode::Parse(text, "The conversion data").As<Parameters>();
    } catch (const DataError& error) {
        UtilsLog::W(error.what());
        return std::nullopt;
    }
}

// Missing data and a missing key both give an empty text, so callers cannot tell the two apart.
// The value is copied out, and nothing returned points into `data`.
ParameterValue ProcessProperty(const std::optional<Parameters>& data, std::string_view key) {
    const ParameterValue* value = data ? data->Find(key) : nullptr;
    return value ? *value : "";
}

}  // namespace

void ServiceAppsFlyer::Init(Config config) {
    // `record` points into the configuration that the base class now keeps, so it stays valid for
    // the rest of this method.
    const auto* record =
        KeepConfig<ServiceConfigAppsFlyer>(std::move(config), "config AppsFlyer is null. please check");
    if (!record) return;
    // `L` and `W` are silent until this is set, which is why a rejected configuration is reported
    // by `KeepConfig` itself.
    LogEnable = true;

    // The listener lives on its own scene object, kept across scene changes because the package
    // can answer long after the scene that was open at the start has gone.
    _mAgent = SceneObject::Create("AppsFlyerGameObject");
    _mAgent->KeepAcrossScenes();
    AppsFlyerGameObject* listener = _mAgent->AddComponent<AppsFlyerGameObject>().Get();

    // The four callbacks touch the hub and the service, which are for the main thread only, so
    // each is wrapped in `OnMainThread`.
    Package().Init(record->devKey, record->iOSAppID,
                   {OnMainThread(listener, &AppsFlyerGameObject::onConversionDataSuccess),
                    OnMainThread(listener, &AppsFlyerGameObject::onConversionDataFail),
                    OnMainThread(listener, &AppsFlyerGameObject::onAppOpenAttribution),
                    OnMainThread(listener, &AppsFlyerGameObject::onAppOpenAttributionFailure)});
    Package().SetDeepLinkListener(OnMainThread(this, &ServiceAppsFlyer::OnDeepLink));
    Package().SetCurrencyCode("USD");
    Package().EnableTcfDataCollection();
    Package().SetCustomerUserId(ToText(CurrentPlayer::Id()));
}

void ServiceAppsFlyer::Start() {
    L("AppsFlyer Start");
    Package().Start();
}

// Deep links are only logged, and the JSON is written just for a link that was found.
void ServiceAppsFlyer::OnDeepLink(const AppsFlyerPackage::DeepLink& link) {
    using Status = AppsFlyerPackage::DeepLink::Status;
    if (link.status == Status::NotFound) return Package().Log("OnDeepLink", "Deep link not found");
    if (link.status == Status::Error) return Package().Log("OnDeepLink", "Deep link error");
    Package().Log("OnDeepLink", link.isDeferred ? "This is a deferred deep link" : "This is a direct deep link");
    L("AppsFlyer[Tag Quenby] OnDeepLink is {0}", link.json);
}

std::string ServiceAppsFlyer::GetConversionDataString(std::string_view k) const {
    const ParameterValue value = ProcessProperty(ConversionData, k);
    // A missing key has become an empty text by now, so the fallback is for values of another
    // kind, such as a number.
    return value.AsText() ? *value.AsText() : "";
}

std::string ServiceAppsFlyer::GetTrackID() { return Package().DeviceId().value_or(""); }

void ServiceAppsFlyer::Track(std::string_view eventName, const Parameters& dict) {
    if (eventName.empty()) return;
    AppsFlyerPackage::EventValues values;
    for (const auto& [key, value] : dict) {
        // One null drops the whole event, including values already gathered: {"a": 1, "b": null}
        // sends nothing, not even "a".
        if (value.IsNull()) return W("AppsFlyer Format Error, info = {0}", dict.ToJson());
        values.emplace_back(key, value.ToString());
    }
    Package().SendEvent(eventName, values);
}

void ServiceAppsFlyer::TrackAdRevenue(const AdRevenue& ad) {
    W("AppsFlyer TrackAdRevenue [{0}], country:{1}, network:{2}, adFormat:{3}", ad.revenue, ad.countryCode, ad.network,
      ad.adFormat);
    // The ad format goes out under two keys, "ad_format" and "ad_type". No currency is given with
    // the revenue, so the "USD" set in `Init` applies.
    Track("ad_revenue", {{"network", ad.network},
                         {"ad_format", ad.adFormat},
                         {"country", ad.countryCode},
                         {"ad_unit", ad.adUnit},
                         {"ad_type", ad.adFormat},
                         {"placement", ad.placement},
                         {"af_revenue", ad.revenue}});
}

void ServiceAppsFlyer::TrackPurchase(const PurchaseRevenue& purchase) {
    W("AppsFlyer TrackPurchase [{0}], currency:{1}, productId:{2}, isTest:{3}", purchase.price, purchase.currency,
      purchase.productId, purchase.isTest);
    // An empty or unreadable receipt gives an empty id here and does not stop the event.
    const std::string receiptId = GetTransactionID(purchase.receipt);
    Track("af_purchase", {{"af_currency", purchase.currency},
                          {"af_revenue", purchase.price},
                          {"af_quantity", "1"},
                          {"af_content_id", purchase.productId},
                          {"af_receipt_id", receiptId},
                          {"af_validated", "true"},
                          {"af_order_id", purchase.transactionId}});
    W("AppsFlyer TrackPurchase [{0}], RECEIPT_ID:{1}, ORDER_ID:{2}, CONTENT_ID:{3}", purchase.price, receiptId,
      purchase.transactionId, purchase.productId);
}

std::string ServiceAppsFlyer::GetTransactionID(const std::string& json) const {
    if (json.empty()) return "";
    try {
        // {"TransactionID": "42"} gives "42", and a receipt without that member gives an empty
        // text. `ToString` also accepts values that are not texts, unlike
        // `GetConversionDataString`.
        return ProcessProperty(JsonNode::Parse(json, "The receipt").As<Parameters>(), "TransactionID").ToString();
    } catch (const DataError&) {
        W("GetTransactionID invalid json, json : {0}", json);
        return "";
    }
}

void AppsFlyerGameObject::onConversionDataSuccess(const std::string& conversionData) {
    ServiceHub& hub = ServiceHub::Instance();
    const auto service = hub.ServiceAppsFlyer;
    // Runs on the way out, even if a step below throws. Whoever sees `InitFinished` therefore
    // finds `ConversionData` already stored and does not wait forever on bad data.
    const ScopeExit finish([&] {
        if (service) service->InitFinished = true;
    });

    Package().Log("didReceiveConversionData", conversionData);
    const auto data = ParseConversionData(conversionData);
    UtilsLog::L("AppsFlyer[Tag Quenby] ConversionData is {0}", conversionData);
    // Data that failed to parse leaves what an earlier answer stored untouched.
    if (data && service) service->ConversionData = data;

    Parameters properties;
    // All fourteen keys are set each time. {"af_status": "Organic"} gives that one value and
    // thirteen empty texts.
    for (const std::string_view key : ConversionKeys) properties.Set(key, ProcessProperty(data, key));
    // The properties can be set only once: blanks sent now would keep out the real origin for good.
    if (data) hub.UserSetOnce(properties);
    // Sent even without data, in which case all its values are empty.
    hub.TrackEvent("sendagentattribute", properties);
}

void AppsFlyerGameObject::onConversionDataFail(const std::string& error) {
    Package().Log("didReceiveConversionDataWithError", error);
    UtilsLog::L("AppsFlyer[Tag Quenby] didReceiveConversionDataWithError is {0}", error);
    // A failure counts as an answer too: waiting ends, and `ConversionData` is left as it was.
    if (const auto& service = ServiceHub::Instance().ServiceAppsFlyer) service->InitFinished = true;
}

void AppsFlyerGameObject::onAppOpenAttribution(const std::string& attributionData) {
    Package().Log("onAppOpenAttribution", attributionData);
    UtilsLog::L("AppsFlyer[Tag Quenby] attributionData is {0}", attributionData);
}

void AppsFlyerGameObject::onAppOpenAttributionFailure(const std::string& error) {
    Package().Log("onAppOpenAttributionFailure", error);
}

}  // namespace MirelSDK
