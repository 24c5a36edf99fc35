#pragma once

#include "platform/packages/firebase_package.h"
#include "sdk/services/current_player.h"
#include "sdk/services/service_base.h"
#include "sdk/services/service_track.h"

namespace MirelSDK {

/// Firebase analytics, the crash reporter's facts about the player, and the push token.
///
/// `Initialise` is set once Firebase has found its dependencies. Every call before that is dropped.
class ServiceFirebase final : public ServiceBase, public IServiceTrack {
public:
    using ServiceBase::Init;
    void Init(Config config) override;
    void Update(float timeDelta) override;

    /// Grants or denies all four kinds of consent.
    void SetDMA(bool canRequestAds);

    /// From now on the push token goes to customer support and into the common record.
    void InitializeFirebaseMessaging();

    /// Values are sent as texts, and nulls are left out. A "price" or a "value" is also sent as the number "value".
    void Track(std::string_view eventId, const Parameters& dict = {}) override;
    void TrackAdRevenue(const AdRevenue& ad) override;
    void TrackPurchase(const PurchaseRevenue& purchase) override;

private:
    void OnDependenciesChecked(DependencyStatus status);
    void OnInstanceIdReceived(const std::string& instanceId);
    void OnTokenReceived(const std::string& token);
    void AccumulateAdRevenue(double revenue);

    PlayerIdWatch _playerId;
};

}  // namespace MirelSDK
