/*
 * Creates the platform services and spreads analytics calls over them. `Init` walks the
 * configuration, adds the services that need none, reports the app and then has the timer drive
 * `Update`. `CreateService` files each service in up to three places: its public field for direct
 * calls, `_services` for updates, and `_servicesData` if it takes analytics. Events and user
 * properties go to fixed services through the fields, while ad revenue and purchases go to
 * whatever is in `_servicesData`.
 */
#include "sdk/services/service_hub.h"

#include "platform/net/https_client.h"
#include "sdk/codec/utils_player_id.h"
#include "sdk/core/project_config.h"
#include "sdk/core/utils_timer.h"
#include "sdk/device/utils_device.h"
#include "sdk/device/utils_native.h"
#include "sdk/records/profile_common.h"
#include "sdk/services/current_player.h"
#include "sdk/services/service_ai_help.h"
#include "sdk/services/service_apple.h"
#include "sdk/services/service_apps_flyer.h"
#include "sdk/services/service_config.h"
#include "sdk/services/service_facebook.h"
#include "sdk/services/service_firebase.h"
#include "sdk/services/service_google_play.h"
#include "sdk/services/service_max.h"
#include "sdk/services/service_notifications.h"
#include "sdk/services/service_thinking_analytics.h"

namespace MirelSDK {

namespace {

constexpr int32_t TrackingAuthorized = 3;

}  // namespace

void ServiceHub::Init() {
    // The flag is set before any work is done, so a nested call returns at once as well.
    if (std::exchange(_initialized, true)) return;

    try {
        if (const auto config = ServiceConfig::Instance()) config->Init();
    } catch (...) {
        // Only logged, because the test for null below decides whether there is a configuration to
        // go on with.
        UtilsLog::E("exceptions :{0}", DescribeCurrentException());
    }
    const auto config = ServiceConfig::Instance();
    if (!config) throw DataError(Format("{0}: the built-in resource is missing or empty", ServiceConfig::ResPath));

    for (const auto& [name, record] : config->Configs) CreateConfigured(name, record);
    CreateUnconfigured();
    // Has to follow the creation of the services: without ThinkingAnalytics these reports are
    // skipped without a word.
    ReportApp();
    HttpsClient::Current().SetUserAgent(UtilsDevice::GetUserAgent());
    // Comes last, so no service is updated before all of them exist, and none is if creation
    // throws.
    UtilsTimer::Instance().AddDelegate({this, &ServiceHub::Update});
}

template <class T>
void ServiceHub::CreateService(std::shared_ptr<T>& field, const ServiceBase::Config& config) {
    const auto service = std::make_shared<T>();
    // Called through the base, so that both forms of `Init` are found even if `T` declares just
    // one, which would hide the other.
    ServiceBase& base = *service;
    config ? base.Init(config) : base.Init();
    // Filed only after `Init` has returned. If it throws, the field stays as it was and neither
    // list holds the service.
    _services.push_back(service);
    if constexpr (std::derived_from<T, IServiceTrack>) _servicesData.push_back(service);
    field = service;
}

// A name that matches none of these creates nothing and is not reported. The bare names passed to
// `CreateService` are the hub's fields, which hide the classes of the same name, and `T` is
// deduced from them.
void ServiceHub::CreateConfigured(const std::string& name, const ServiceBase::Config& config) {
    try {
        if (name == ServiceDefine::AppsFlyer) CreateService(ServiceAppsFlyer, config);
        if (name == ServiceDefine::TA) CreateService(ServiceThinkingAnalytics, config);
        if (name == ServiceDefine::Firebase) CreateService(ServiceFirebase, config);
        if (name == ServiceDefine::Facebook) CreateService(ServiceFacebook, config);
        if (name == ServiceDefine::Max) CreateService(ServiceMax, config);
        if (name == ServiceDefine::AIHelp) CreateService(ServiceAIHelp, config);
    } catch (...) {
        UtilsLog::E("Service[{0}] initialise failed:{1}", name, DescribeCurrentException());
        // Logged here because the name of the service is still known, then passed on, which ends
        // `Init`.
        throw;
    }
}

void ServiceHub::CreateUnconfigured() {
    try {
        // The class needs its namespace in front, since the bare name means the field.
        if (MirelSDK::ServiceApple::GetIOSAddSignInWithAppleState()) CreateService(ServiceApple);
        CreateService(ServiceGooglePlay);
    } catch (...) {
        UtilsLog::E("Service initialise failed:{0}", DescribeCurrentException());
        throw;
    }
    using Review = MirelSDK::ServiceGooglePlay;
    // These delegates hold a plain pointer, so the service must exist by now. `_services` also
    // owns it, which keeps the pointer good for as long as the hub lives.
    UtilsNative::SetInAppReview({ServiceGooglePlay.get(), &Review::ReviewPrepare},
                                {ServiceGooglePlay.get(), &Review::ReviewStart});
}

void ServiceHub::ReportApp() {
    const std::string& version = UtilsNative::GetAppVersionName();
    const int32_t build = UtilsNative::GetAppVersionCode();
    // The first version and build are set once, so later starts leave them alone. The properties
    // sent with `UserSet` are overwritten at each start.
    UserSetOnce({{"app_version_first", version}});
    UserSetOnce({{"app_build_first", build}});
    UserSet({{"device_id", UtilsDevice::GetDeviceUniqueId()}});
    UserSet({{"client_os", UtilsNative::Platform()}});
    UserSet({{"app_version", version}});
    UserSet({{"app_build", build}});
    // The build goes out twice: above as a property of the user, here as one that accompanies
    // later events.
    SetSuperProperties({{"app_build", build}});
}

void ServiceHub::InitProperty() {
    const std::string& advertisingId = UtilsNative::GetAdvertisingIdentifier();
    UtilsLog::W("advertising_id is {0}", advertisingId);
    SetSuperProperties({{"app_id", ProjectConfig::Instance().appIdAndroid},
                        {"player_id", UtilsPlayerId::DecimalToBased(CurrentPlayer::Id())},
                        {"user_id", advertisingId},
                        {"idfa", ""},
                        {"idfv", ""},
                        {"advertising_id", advertisingId},
                        {"is_test", UtilsDevice::IsTest()},
                        {"att_status", UtilsNative::GetATTStatusFromNative() == TrackingAuthorized},
                        {"notification_status", ServiceNotifications::IsNotificationOn("default")}});

    const auto common = CurrentPlayer::Common();
    // The super properties have been sent by now; only the copy into the record is given up.
    if (!common) return;
    // Only empty fields are filled, so an id that the record already holds survives a change of
    // the advertising id.
    if (common->Gaid->empty()) common->Gaid = advertisingId;
    if (common->Adid->empty()) common->Adid = advertisingId;
}

void ServiceHub::Update(float timeDelta) {
    // Runs in creation order. An exception from one service keeps the later ones from being
    // updated in that round.
    for (const auto& service : _services) service->Update(timeDelta);
}

void ServiceHub::TrackEvent(std::string_view eventName, const Parameters& parameters) {
    if (eventName.empty()) return;
    if (ServiceFirebase) ServiceFirebase->Track(eventName, parameters);
    if (ServiceThinkingAnalytics) ServiceThinkingAnalytics->Track(eventName, parameters);
}

// Firebase is on this route and on that of `TrackEvent`, so an event given to both reaches it
// twice.
void ServiceHub::TrackEventMarket(std::string_view eventName, const Parameters& parameters) {
    if (eventName.empty()) return;
    if (ServiceAppsFlyer) ServiceAppsFlyer->Track(eventName, parameters);
    if (ServiceFacebook) ServiceFacebook->Track(eventName, parameters);
    if (ServiceFirebase) ServiceFirebase->Track(eventName, parameters);
}

// Like the three methods below, this keeps nothing back: a call made before ThinkingAnalytics
// exists is lost.
void ServiceHub::UserSet(const Parameters& dict) {
    if (ServiceThinkingAnalytics && !dict.Empty()) ServiceThinkingAnalytics->UserSet(dict);
}

void ServiceHub::UserAdd(const Parameters& dict) {
    if (ServiceThinkingAnalytics && !dict.Empty()) ServiceThinkingAnalytics->UserAdd(dict);
}

void ServiceHub::UserSetOnce(const Parameters& dict) {
    if (ServiceThinkingAnalytics && !dict.Empty()) ServiceThinkingAnalytics->UserSetOnce(dict);
}

void ServiceHub::SetSuperProperties(const Parameters& dict) {
    if (ServiceThinkingAnalytics && !dict.Empty()) ServiceThinkingAnalytics->SetSuperProperties(dict);
}

void ServiceHub::TrackAdRevenue(double revenue, std::string network, std::string networkPlacement, std::string adUnit,
                                std::string placement, std::string countryCode, std::string adFormat) {
    // Filled by position, so the order must match the fields of `AdRevenue`. Six of the seven are
    // strings, and two that were swapped would still compile.
    const AdRevenue ad{revenue,
                       std::move(network),
                       std::move(networkPlacement),
                       std::move(adUnit),
                       std::move(placement),
                       std::move(countryCode),
                       std::move(adFormat)};
    // Each service makes its own choice from the same record. Facebook, for one, takes only the
    // formats "INTER" and "REWARDED", while Firebase takes any.
    for (const auto& tracker : _servicesData) tracker->TrackAdRevenue(ad);
}

void ServiceHub::TrackPurchase(double price, std::string currency, std::string productId, std::string transactionId,
                               bool isTest, uint64_t revenueInUsdCents, uint64_t revenueTotal, uint64_t highestRevenue,
                               std::string receipt) {
    // Also filled by position: the three `uint64_t` amounts in a row can be swapped without an
    // error from the compiler.
    const PurchaseRevenue purchase{
        price,        std::move(currency), std::move(productId), std::move(transactionId), isTest, revenueInUsdCents,
        revenueTotal, highestRevenue,      std::move(receipt)};
    // Test purchases are handed on as well, and each service decides about them: Facebook drops
    // them, while Firebase sends them marked with `isTest`.
    for (const auto& tracker : _servicesData) tracker->TrackPurchase(purchase);
}

}  // namespace MirelSDK
