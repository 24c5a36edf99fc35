#pragma once

#include <memory>

#include "sdk/core/singleton.h"
#include "sdk/purchase/purchase_hub.h"

namespace MirelSDK {

/// Starts the hubs that need the profile and the services to be there first, and holds the purchase hub.
class Hubs final : public Singleton<Hubs> {
public:
    /// Starts purchases, ads and haptics. Only the first call does anything, even if it throws.
    void Init();

    /// Null until `Init`.
    std::shared_ptr<MirelSDK::PurchaseHub> PurchaseHub() const { return _purchaseHub; }
    void SetPurchaseHub(std::shared_ptr<MirelSDK::PurchaseHub> hub) { _purchaseHub = std::move(hub); }

private:
    bool _initialized = false;
    std::shared_ptr<MirelSDK::PurchaseHub> _purchaseHub;
};

}  // namespace MirelSDK
