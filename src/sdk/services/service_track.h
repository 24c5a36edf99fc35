#pragma once

#include <cstdint>

#include "platform/packages/parameters.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// One paid ad impression.
struct AdRevenue {
    double revenue = 0;  ///< US dollars.
    std::string network;
    std::string networkPlacement;
    std::string adUnit;
    std::string placement;
    std::string countryCode;
    std::string adFormat;  ///< As the mediation names it: "INTER", "REWARDED".
};

/// One verified purchase.
struct PurchaseRevenue {
    double price = 0;  ///< What the store charged, in `currency`.
    std::string currency;
    std::string productId;
    std::string transactionId;
    bool isTest = false;
    uint64_t revenueInUsdCents = 0;
    uint64_t revenueTotal = 0;    ///< US cents paid before this purchase.
    uint64_t highestRevenue = 0;  ///< US cents of the dearest purchase, this one included.
    std::string receipt;
};

/// A service that takes analytics.
class IServiceTrack {
public:
    virtual ~IServiceTrack() = default;

    /// The service's own id for this device; empty when it has none.
    virtual std::string GetTrackID() { return ""; }
    /// Begins reporting, for a service that has to wait for consent or for another package.
    virtual void Start() {}

    virtual void Track(std::string_view eventId, const Parameters& dict = {}) = 0;
    virtual void TrackAdRevenue(const AdRevenue& ad) = 0;
    virtual void TrackPurchase(const PurchaseRevenue& purchase) = 0;
};

}  // namespace MirelSDK
