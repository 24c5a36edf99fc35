#include "shop.h"

#include "pantry.h"
#include "platform/packages/product.h"
#include "platform/packages/store.h"
#include "sdk/account/passport_hub.h"
#include "sdk/core/utils_event.h"
#include "sdk/device/utils_device.h"
#include "sdk/events/events.h"
#include "sdk/hubs/hubs.h"
#include "sdk/purchase/purchase_hub.h"

namespace Bakery {

using namespace MirelSDK;

namespace {

constexpr auto Box = "cookies_100";

PurchaseHub& Purchases() { return *Hubs::Instance().PurchaseHub(); }

// Called for every purchase that ends: bought now, or paid in an earlier run and delivered late. The goods go into the
// save here, which then records the order as delivered, so that they arrive exactly once.
void Deliver(bool success, const std::string& productId, const ProductPtr& /*product*/,
             const std::string& /*transactionId*/, PurchaseFailureReason /*reason*/, bool /*isTest*/,
             const std::string& /*userData*/) {
    if (success && productId == Box) Pantry::Add(100);
}

// Verifies and delivers the orders that are paid and not yet delivered. It needs the store and a sign-in.
void Recover(const IEvent& /*event*/ = {}) {
    if (Shop::CanBuy()) Purchases().TryVerifyUnfinishedOrdersAgain();
}

}  // namespace

void Shop::Open() {
    Purchases().SetDefaultPurchaseAction(Deliver);
    if (Purchases().IsInitialized()) return Recover();
    UtilsEvent::Subscribe<EventIAPInitialized>(Recover);
    UtilsEvent::Subscribe<EventHeartBeat>(Recover);  // The heartbeat follows a sign-in, and a connection that is back.
    Purchases().Init({{Box}}, {}, {});
}

bool Shop::CanBuy() {
    return Purchases().IsInitialized() && PassportHub::Instance().IsLogin() && UtilsDevice::IsNetworkAvailable();
}

std::string Shop::PriceText() {
    for (const ProductPtr& product : Purchases().GetAllProductInfo()) {
        if (product->definition.id == Box) return product->metadata.localizedPriceString;
    }
    return "";
}

void Shop::Buy() { Purchases().LaunchPurchase(Box, "0.99", Deliver); }

}  // namespace Bakery
