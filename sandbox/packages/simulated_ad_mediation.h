#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/packages/ad_mediation.h"
#include "sandbox/packages/simulated_package.h"

namespace Mirel::Sandbox {

/// A mediation whose ads show nothing and are over by the next frame. While `failing`, it has no ad to load and cannot
/// display the ones that it has.
class SimulatedAdMediation final : public Platform::AdMediation, public SimulatedPackage {
public:
    using SimulatedPackage::SimulatedPackage;

    void Initialize(const std::string& sdkKey,
                    Platform::Callback<const Platform::MediationConfiguration&> onInitialized) override;

    void SetUserId(const std::string& userId) override { Record("user_id", userId); }
    void SetMuted(bool mute) override { muted = mute; }
    void SetVerboseLogging(bool verbose) override { verboseLogging = verbose; }
    void SetTestDevice(const std::string& advertisingId) override { testDevice = advertisingId; }

    void Listen(Platform::AdFormat format, Platform::AdCallbacks callbacks) override {
        _callbacks[format] = std::move(callbacks);
    }

    void Load(Platform::AdFormat format, const std::string& adUnitId) override;
    bool IsReady(Platform::AdFormat, const std::string& adUnitId) const override { return _loaded.contains(adUnitId); }
    void Show(Platform::AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void CreateBanner(const std::string& adUnitId, Platform::BannerPosition position,
                      Platform::Color background) override;

    /// Lets a start that was asked for while `silent` come to its end.
    void FinishConsentFlow() { Answer(_onInitialized, configuration); }

    Platform::MediationConfiguration configuration{"US", Platform::ConsentGeography::Other};
    bool playerClicks = false;
    bool playerClosesEarly = false;  ///< Before a rewarded ad's reward.

    std::map<std::string, int> loadRequests;  ///< By ad unit id.
    bool muted = false;
    bool verboseLogging = true;
    std::string testDevice;

private:
    Platform::Callback<const Platform::MediationConfiguration&> _onInitialized;
    std::map<Platform::AdFormat, Platform::AdCallbacks> _callbacks;
    std::set<std::string> _loaded;
};

}  // namespace Mirel::Sandbox
