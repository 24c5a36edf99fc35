#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/packages/apps_flyer_package.h"
#include "sdk/services/service_base.h"
#include "sdk/services/service_track.h"

namespace MirelSDK {

/// Attribution: where the install came from, and the marketing events and revenue that follow from it.
class ServiceAppsFlyer final : public ServiceBase, public IServiceTrack {
public:
    using ServiceBase::Init;
    void Init(Config config) override;
    /// Called once ad mediation is ready.
    void Start() override;

    /// AppsFlyer has no use for these two.
    void SetSessionParameter(std::string_view /*key*/, std::string_view /*value*/) {}
    void SetPushToken(std::string_view /*token*/) {}

    bool HasConversionData() const { return ConversionData.has_value(); }
    /// Empty when there is no such value or it is not a text.
    std::string GetConversionDataString(std::string_view k) const;

    std::string GetTrackID() override;
    /// Values are sent as texts. An event with a null value is not sent.
    void Track(std::string_view eventName, const Parameters& dict = {}) override;
    void TrackAdRevenue(const AdRevenue& ad) override;
    void TrackPurchase(const PurchaseRevenue& purchase) override;

    std::optional<Parameters> ConversionData;
    bool InitFinished = false;  ///< The request for conversion data has been answered, well or not.

private:
    void OnDeepLink(const AppsFlyerPackage::DeepLink& link);
    std::string GetTransactionID(const std::string& json) const;

    Ref<SceneObject> _mAgent;
};

/// The listener for AppsFlyer's attribution data, each piece of which is the text of a JSON object.
class AppsFlyerGameObject final : public Component {
public:
    /// Reports the install's origin as user properties and as the event "sendagentattribute".
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
};

}  // namespace MirelSDK
