#pragma once

#include <memory>
#include <vector>

#include "sdk/core/singleton.h"
#include "sdk/services/service_base.h"
#include "sdk/services/service_track.h"

namespace MirelSDK {

class ServiceAIHelp;
class ServiceApple;
class ServiceAppsFlyer;
class ServiceFacebook;
class ServiceFirebase;
class ServiceGooglePlay;
class ServiceMax;
class ServiceThinkingAnalytics;

/// Owns the platform services, and is the one way to send analytics. Main thread only.
///
/// A call skips the services that do not exist, so before `Init` it does nothing. It catches nothing.
class ServiceHub final : public Singleton<ServiceHub> {
public:
    /// Creates the services that the configuration lists, in its order, and reports the app and the device. What a
    /// service throws is passed on. Later calls do nothing, even after a failure.
    void Init();

    /// Sets the super properties that need the advertising id, once that has been read.
    void InitProperty();

    /// To Firebase and ThinkingAnalytics. An event without a name is ignored, here and below.
    void TrackEvent(std::string_view eventName, const Parameters& parameters = {});
    /// To AppsFlyer, Facebook and Firebase.
    void TrackEventMarket(std::string_view eventName, const Parameters& parameters = {});

    /// To ThinkingAnalytics, unless `dict` is empty.
    void UserSet(const Parameters& dict);
    void UserAdd(const Parameters& dict);
    void UserSetOnce(const Parameters& dict);
    void SetSuperProperties(const Parameters& dict);

    /// To every service that takes analytics, in creation order. `AdRevenue` and `PurchaseRevenue` explain the values.
    void TrackAdRevenue(double revenue, std::string network, std::string networkPlacement, std::string adUnit,
                        std::string placement, std::string countryCode, std::string adFormat);
    void TrackPurchase(double price, std::string currency, std::string productId, std::string transactionId,
                       bool isTest, uint64_t revenueInUsdCents, uint64_t revenueTotal, uint64_t highestRevenue,
                       std::string receipt);

    // Each is null unless that service has been created.
    std::shared_ptr<MirelSDK::ServiceMax> ServiceMax;
    std::shared_ptr<MirelSDK::ServiceAppsFlyer> ServiceAppsFlyer;
    std::shared_ptr<MirelSDK::ServiceFirebase> ServiceFirebase;
    std::shared_ptr<MirelSDK::ServiceThinkingAnalytics> ServiceThinkingAnalytics;
    std::shared_ptr<MirelSDK::ServiceFacebook> ServiceFacebook;
    std::shared_ptr<MirelSDK::ServiceAIHelp> ServiceAIHelp;
    std::shared_ptr<MirelSDK::ServiceApple> ServiceApple;
    std::shared_ptr<MirelSDK::ServiceGooglePlay> ServiceGooglePlay;

private:
    template <class T>
    void CreateService(std::shared_ptr<T>& field, const ServiceBase::Config& config = nullptr);
    void CreateConfigured(const std::string& name, const ServiceBase::Config& config);
    void CreateUnconfigured();
    void ReportApp();
    void Update(float timeDelta);

    bool _initialized = false;
    std::vector<std::shared_ptr<ServiceBase>> _services;
    std::vector<std::shared_ptr<IServiceTrack>> _servicesData;
};

}  // namespace MirelSDK
