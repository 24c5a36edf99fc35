/*
 * Brings the Facebook package up and passes app events, ad revenue and purchases on to it. `Start`
 * activates a package that is already initialised, and otherwise initialises it and activates it
 * from a callback on the main thread. The sending methods test `IsInitialized` for themselves, so
 * nothing is queued for later.
 */
#include "sdk/services/service_facebook.h"

#include "sdk/device/utils_native.h"
#include "sdk/services/on_main_thread.h"

// Start-up and app events. The login is in service_facebook_login.cpp.

namespace MirelSDK {

namespace {

// Whatever is not `Rewarded` comes out as interstitial, so callers rule out other types first.
std::string_view AdTypeText(AdType adType) { return adType == AdType::Rewarded ? "rewarded_video" : "interstitial"; }

}  // namespace

FacebookPackage& ServiceFacebook::Package() { return Engine::Current().Require<FacebookPackage>(); }

void ServiceFacebook::Init(Config config) {
    KeepConfig<ServiceConfigFacebook>(std::move(config), " config is null. please check");
}

void ServiceFacebook::Start() {
    if (Package().IsInitialized()) return Package().ActivateApp();
    Package().Init(OnMainThread(this, &ServiceFacebook::OnInitialized));
}

void ServiceFacebook::OnInitialized() {
    // The callback alone is not taken as success. The package is asked again before it is
    // activated.
    if (!Package().IsInitialized()) return;
    Package().ActivateApp();
    L(" appId:{0}, version:{1}", Package().AppId(), Package().Build());
}

std::string ServiceFacebook::GetTrackID() { return UtilsNative::GetAdvertisingIdentifier(); }

void ServiceFacebook::Track(std::string_view eventName, const Parameters& dict) {
    if (!eventName.empty() && Package().IsInitialized()) Package().LogAppEvent(eventName, std::nullopt, dict);
}

void ServiceFacebook::TrackAdRevenue(const AdRevenue& ad) {
    // Tested before the package state, so an unsupported format is logged even while the package
    // is down.
    if (ad.adFormat != "INTER" && ad.adFormat != "REWARDED") return E("AdFormat Not Supported");
    if (!Package().IsInitialized()) return;
    const AdType adType = ad.adFormat == "INTER" ? AdType::Interstitial : AdType::Rewarded;
    Package().LogAppEvent("AdImpression", static_cast<float>(ad.revenue),
                          {{"fb_currency", "USD"}, {"ad_type", AdTypeText(adType)}});
}

void ServiceFacebook::TrackAdEvent(AdType adType, AdEventType eventType) {
    if (!Package().IsInitialized()) return;
    if (adType != AdType::Interstitial && adType != AdType::Rewarded) return W("Ad Type Not Supported");
    if (eventType != AdEventType::Impression && eventType != AdEventType::Click) {
        return W("Ad Event Type Not Supported");
    }
    // An impression shares its event name with `TrackAdRevenue`, but carries neither an amount nor
    // a currency.
    Track(eventType == AdEventType::Click ? "AdClick" : "AdImpression", {{"ad_type", AdTypeText(adType)}});
}

void ServiceFacebook::TrackPurchase(const PurchaseRevenue& purchase) {
    if (purchase.isTest || !Package().IsInitialized()) return;
    Package().LogPurchase(purchase.price, purchase.currency, {{"product_id", purchase.productId}});
}

}  // namespace MirelSDK
