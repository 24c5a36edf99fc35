#pragma once

#include "sdk/services/service_base.h"
#include "sdk/services/service_track.h"

namespace MirelSDK {

/// Product analytics: events that carry the state of the game, and the player's own properties.
class ServiceThinkingAnalytics final : public ServiceBase, public IServiceTrack {
public:
    using ServiceBase::Init;
    void Init(Config config) override;

    /// Files everything from now on under this account. An empty id is ignored.
    void SetUserId(std::string_view userId);

    void UserAdd(const Parameters& dict);
    void UserSet(const Parameters& dict);
    void UserSetOnce(const Parameters& dict);
    void SetSuperProperties(const Parameters& dict);

    void Track(std::string_view eventName, const Parameters& dict = {}) override;
    void TrackAdRevenue(const AdRevenue& ad) override;
    void TrackPurchase(const PurchaseRevenue& purchase) override;

    /// Asked at every event for properties to add; the event's own values win. What it throws reaches the caller of
    /// `Track`, and the event is not sent.
    Delegate<Parameters()> GetCustomSuperProperties;

private:
    Parameters AppendSuperProperties(Parameters dict) const;
};

}  // namespace MirelSDK
