#include "shop.h"

#include "sdk/account/passport_hub.h"
#include "sdk/ads/ad_hub.h"
#include "sdk/device/utils_device.h"
#include "sdk/events/events.h"
#include "sdk/hubs/hubs.h"
#include "sdk/purchase/purchase_hub.h"
#include "wallet.h"

namespace Mirel::Sample {

namespace {

constexpr auto CoinPack = "coins_100";
constexpr auto AdPlacement = "sample";

PurchaseHub& Purchases() { return *Hubs::Instance().PurchaseHub(); }

// What this adds to the profile is saved together with the order's status, so it happens exactly once.
void Deliver(bool success, const std::string& productId, const ProductPtr& /*product*/,
             const std::string& /*transactionId*/, PurchaseFailureReason /*reason*/, bool /*isTest*/,
             const std::string& /*userData*/) {
    if (success && productId == CoinPack) Wallet::Add(100);
}

void Recover(const IEvent& /*event*/ = {}) {
    if (Shop::CanBuy()) Purchases().TryVerifyUnfinishedOrdersAgain();
}

}  // namespace

void Shop::Open() {
    Purchases().SetDefaultPurchaseAction(Deliver);
    if (Purchases().IsInitialized()) return Recover();
    UtilsEvent::Subscribe<EventIAPInitialized>(Recover);
    UtilsEvent::Subscribe<EventHeartBeat>(Recover);  // For an order that a bad connection has left open.
    Purchases().Init({{CoinPack}}, {}, {});
}

bool Shop::CanBuy() {
    return Purchases().IsInitialized() && PassportHub::Instance().IsLogin() && UtilsDevice::IsNetworkAvailable();
}

void Shop::Buy() { Purchases().LaunchPurchase(CoinPack, "0.99", Deliver); }

bool Shop::CanWatchAd() { return AdHub::Instance().CanPlay(AdType::Rewarded, AdPlacement).empty(); }

void Shop::WatchAd() {
    AdHub::Instance().Play(1, AdType::Rewarded, AdPlacement, [](bool watched, const std::string& /*text*/) {
        if (watched) Wallet::Add(10);
    });
}

}  // namespace Mirel::Sample
