/*
 * Starts the timer, then the purchase, ad and haptics hubs, in that order.
 */
#include "sdk/hubs/hubs.h"

#include "sdk/ads/ad_hub.h"
#include "sdk/core/utils_timer.h"
#include "sdk/device/haptics_hub.h"
#include "sdk/device/utils_native.h"

namespace MirelSDK {

void Hubs::Init() {
    // Raised before the work, so a call that comes back here during the start returns at once.
    if (std::exchange(_initialized, true)) return;
    UtilsTimer::Instance().Init();
    UtilsNative::InitGameCenter();
    _purchaseHub = MirelSDK::PurchaseHub::Create();
    AdHub::Instance().Init();
    HapticsHub::Instance().Init();
}

}  // namespace MirelSDK
