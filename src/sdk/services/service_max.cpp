/*
 * Runs a load, show and reload cycle for rewarded and interstitial ads. Init stores the unit ids
 * and starts the package; OnSdkInitialized then registers the callbacks, requests a rewarded ad
 * and, if one has been asked for, an interstitial. A failed load, a failed display and a close all
 * end in Load, which waits before it asks the package again. Callbacks are passed to the main
 * thread, where the fields are used without a lock. Init has to come first, as loading, showing
 * and logging read the unit ids it stores.
 */
#include "sdk/services/service_max.h"

#include "sdk/core/utils_main_thread_runner.h"
#include "sdk/services/on_main_thread.h"
#include "sdk/services/service_apps_flyer.h"
#include "sdk/services/service_facebook.h"
#include "sdk/services/service_firebase.h"
#include "sdk/services/service_hub.h"

namespace MirelSDK {

namespace {

// Load waits this long before each request: an ad that fails 500 ms after its request is asked for
// again 2500 ms after it.
constexpr int32_t LoadDelayMs = 2000;
constexpr int32_t RevenueDelayMs = 1;

AdMediation& Package() { return Engine::Current().Require<AdMediation>(); }

bool IsFullScreen(AdType type) { return type == AdType::Rewarded || type == AdType::Interstitial; }

// Whatever is not rewarded becomes an interstitial, a banner too, so a caller has to rule banners
// out first.
AdFormat FormatOf(AdType type) { return type == AdType::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial; }

AdInfo InfoOf(AdType type, std::optional<MediatedAd> ad) {
    return {std::string(ServiceDefine::Max), type, std::move(ad)};
}

}  // namespace

template <class Argument, class Handle>
Callback<const Argument&> ServiceMax::Handler(Handle handle) {
    return OnMainThread(Callback<const Argument&>([life = weak_from_this(), handle](const Argument& argument) {
        // The weak pointer lets the package keep this callback without keeping the service alive.
        // Once locked, it holds the service until `handle` returns, which keeps the raw `this` in
        // the handlers valid. The service must be owned by a shared_ptr, or the lock yields
        // nothing and no handler runs.
        if (const auto alive = life.lock()) handle(argument);
    }));
}

void ServiceMax::Init(Config config) {
    const auto* record = KeepConfig<ServiceConfigMax>(std::move(config), "config Max is null. please check");
    if (!record) return;
    LogEnable = true;
    // Each of the three types gets an entry, even if its id is empty, so that at() in IsReady and
    // Log finds one.
    _unitIdDict = {{AdType::Rewarded, record->rewardedPlaceAndroid},
                   {AdType::Interstitial, record->interstitialPlaceAndroid},
                   {AdType::Banner, record->bannerPlaceAndroid}};
    for (const auto& [type, field] : {std::pair{AdType::Rewarded, "rewardedPlaceAndroid"},
                                      std::pair{AdType::Interstitial, "interstitialPlaceAndroid"}}) {
        if (_unitIdDict[type].empty()) {
            W(" {0} ads have no unit id: \"{1}\" is empty in the service configuration, so none loads", type, field);
        }
    }
    Package().Initialize(record->appId, OnMainThread(this, &ServiceMax::OnSdkInitialized));
}

void ServiceMax::OnSdkInitialized(const MediationConfiguration& configuration) {
    const ServiceHub& hub = ServiceHub::Instance();
    if (hub.ServiceAppsFlyer) hub.ServiceAppsFlyer->Start();
    if (hub.ServiceFacebook) hub.ServiceFacebook->Start();
    if (hub.ServiceFirebase && configuration.userGeography != ConsentGeography::Gdpr) hub.ServiceFirebase->SetDMA(true);

    _countryCode = configuration.countryCode;
    Package().SetVerboseLogging(false);
    // Listening comes before loading, so that no result can arrive while its callback is still
    // unset.
    Listen(AdType::Rewarded);
    Load(AdType::Rewarded);
    Listen(AdType::Interstitial);
    // An interstitial asked for before this point was only noted by HandleLoad and is requested
    // here; one asked for later is requested by HandleLoad itself, as Initialise is then true.
    if (_interstitialWanted) Load(AdType::Interstitial);
    Initialise = true;
}

void ServiceMax::Update(float) {
    if (const auto playerId = _playerId.TakeChange()) Package().SetUserId(*playerId);
}

void ServiceMax::Listen(AdType type) {
    AdCallbacks on;
    on.loaded = Handler<MediatedAd>([this, type](const MediatedAd& ad) {
        Log(type, "loaded");
        AdNews::Current().loaded(InfoOf(type, ad), AdResult::Success, "");
    });
    on.loadFailed = Handler<AdLoadError>([this, type](const AdLoadError& error) { OnLoadFailed(type, error); });
    on.displayFailed = Handler<MediatedAd>([this, type](const MediatedAd& ad) {
        Log(type, "display failed");
        AdNews::Current().displayFailed(InfoOf(type, ad));
        Load(type);
    });
    on.displayed = Handler<MediatedAd>([this, type](const MediatedAd&) { Log(type, "displayed"); });
    on.clicked = Handler<MediatedAd>([this, type](const MediatedAd&) {
        Log(type, "clicked");
        if (const auto facebook = ServiceHub::Instance().ServiceFacebook)
            facebook->TrackAdEvent(type, AdEventType::Click);
    });
    if (type == AdType::Rewarded) {
        // Only notes the reward. OnHidden turns it into a result, so the reward has to be reported
        // before the close to count.
        on.rewardReceived = Handler<MediatedAd>([this](const MediatedAd&) {
            Log(AdType::Rewarded, "received reward");
            _playSuccessRv = true;
        });
    }
    on.hidden = Handler<MediatedAd>([this, type](const MediatedAd& ad) { OnHidden(type, ad); });
    on.revenuePaid = OnMainThread(this, &ServiceMax::OnRevenuePaid);
    Package().Listen(FormatOf(type), std::move(on));
}

void ServiceMax::HandleLoad(AdType adType) {
    if (adType == AdType::Unknown || adType == AdType::Rewarded) return;
    if (adType != AdType::Interstitial) throw RangeError("adType");
    // Asked only once, perhaps while the consent flow still holds the SDK up, when a load would go unanswered.
    _interstitialWanted = true;
    if (Initialise) Load(adType);
}

void ServiceMax::Load(AdType type) {
    // A type that Init has not stored yields an empty id here, and is then treated like one left
    // unconfigured.
    const std::string unit = _unitIdDict[type];
    if (unit.empty()) return;  // Init has said so.
    // The unit id is the key, so requests for one unit in quick succession collapse into one. The
    // lambda shares ownership of the service, which keeps `this` valid until the delayed run.
    UtilsMainThreadRunner::Instance().DebounceRun(unit, LoadDelayMs, [life = shared_from_this(), this, type, unit] {
        Log(type, "try load");
        Package().Load(FormatOf(type), unit);
    });
}

// Tells the listeners of the failure, with no ad attached, and queues the next attempt. Attempts
// are not counted, so they go on for as long as loads fail.
void ServiceMax::OnLoadFailed(AdType type, const AdLoadError& error) {
    E(" " + ToText(type) + " load failed:{0} reason:{1} {2} {3}", _unitIdDict[type], error.message,
      error.networkErrorCode, error.networkErrorMessage);
    AdNews::Current().loaded(InfoOf(type, std::nullopt), AdResult::Unknown,
                             Format("max {0} load fail", ToLower(ToText(type))));
    Load(type);
}

bool ServiceMax::IsReady(AdType adType) const {
    // The order matters: Initialise is set only after Init has filled the table, so at() finds its
    // entry, and IsFullScreen stops FormatOf from taking a banner for an interstitial.
    return Initialise && IsFullScreen(adType) && Package().IsReady(FormatOf(adType), _unitIdDict.at(adType));
}

void ServiceMax::Play(AdType adType, const std::string& placement) {
    if (!IsReady(adType)) return;
    // A reward left over from an earlier ad would otherwise make this one a success even when
    // closed early.
    if (adType == AdType::Rewarded) _playSuccessRv = false;
    Package().Show(FormatOf(adType), _unitIdDict[adType], placement);
}

void ServiceMax::OnHidden(AdType type, const MediatedAd& ad) {
    Log(type, "closed");
    // An interstitial succeeds by being closed, and leaves the flag alone. A rewarded ad reads and
    // clears it: true gives Success, while false, as after an early close, gives Unknown.
    if (type == AdType::Interstitial || std::exchange(_playSuccessRv, false)) {
        AdNews::Current().played(InfoOf(type, ad), AdResult::Success, "");
    } else {
        AdNews::Current().played(InfoOf(type, ad), AdResult::Unknown, "rewarded played fail");
    }
    Load(type);
}

void ServiceMax::OnRevenuePaid(const MediatedAd& ad) {
    // A key of its own, so that no impression is collapsed into another.
    const std::string key = Format("ad revenue {0}", ++_impressions);
    // `ad` is captured by value because the reference need not outlive this call, while the lambda
    // runs later.
    UtilsMainThreadRunner::Instance().DebounceRun(key, RevenueDelayMs, [life = shared_from_this(), this, ad] {
        L(" adUnit {0} get revenue paid. revenue:{1} , network:{2} , placement:{3}, format:{4}", ad.adUnitId,
          ad.revenue, ad.networkName, ad.placement, ad.format);
        ServiceHub::Instance().TrackAdRevenue(ad.revenue, ad.networkName, ad.networkPlacement, ad.adUnitId,
                                              ad.placement, _countryCode, ad.format);
    });
}

void ServiceMax::SetMuted(bool muted) { Package().SetMuted(muted); }

void ServiceMax::SetTestADID(const std::string& adid) {
    if (!adid.empty()) Package().SetTestDevice(adid);
}

// Init has to run first, since the banner's unit id comes from its table. Only revenue is listened
// for.
void ServiceMax::_InitializeBannerAds() {
    Package().CreateBanner(_unitIdDict[AdType::Banner], BannerPosition::BottomCenter, {0, 0, 0, 0});
    Package().Listen(AdFormat::Banner, {.revenuePaid = OnMainThread(this, &ServiceMax::OnRevenuePaid)});
}

void ServiceMax::Log(AdType type, std::string_view what) const { L(" {0} {1}:{2}", type, what, _unitIdDict.at(type)); }

}  // namespace MirelSDK
