#pragma once

namespace Mirel::Sample {

/// Coins for money, and coins for watching an ad.
struct Shop {
    /// Starts the store, and picks up whatever an earlier run was paid for and did not deliver.
    static void Open();

    static bool CanBuy();
    static void Buy();

    static bool CanWatchAd();
    static void WatchAd();
};

}  // namespace Mirel::Sample
