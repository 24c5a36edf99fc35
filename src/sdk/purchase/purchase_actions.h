#pragma once

#include <map>
#include <string>

#include "platform/base/delegate.h"
#include "platform/packages/store.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// How a purchase ends for the game. On success it puts the goods into the profile before it returns; `reason` is then
/// `Unknown`. `product` is null when the launch was refused. `userData` is the text given at the launch.
using PurchaseAction = Delegate<void(bool success, const std::string& productId, const ProductPtr& product,
                                     const std::string& transactionId, PurchaseFailureReason reason, bool isTest,
                                     const std::string& userData)>;

/// Who hears of a product's purchase: the launch that waits for it, or else the game's default.
///
/// An action whose object is gone, such as a shop that has been closed, counts as none: it could not give the goods.
class PurchaseActions {
public:
    void SetDefault(PurchaseAction action) { _defaultPurchaseAction = std::move(action); }

    void SetLaunch(const std::string& productId, PurchaseAction action) {
        _purchaseActionMap[productId] = std::move(action);
    }

    bool Has(const std::string& productId) const {
        const auto launch = _purchaseActionMap.find(productId);
        return _defaultPurchaseAction.IsLive() || (launch != _purchaseActionMap.end() && launch->second.IsLive());
    }

    /// A launch is answered once, so these two forget it. Either may answer an empty action.
    PurchaseAction TakeLaunch(const std::string& productId) {
        const auto launch = _purchaseActionMap.extract(productId);
        return launch ? launch.mapped() : nullptr;
    }
    PurchaseAction Take(const std::string& productId) {
        const PurchaseAction launch = TakeLaunch(productId);
        return launch.IsLive() ? launch : _defaultPurchaseAction;
    }

private:
    std::map<std::string, PurchaseAction> _purchaseActionMap;
    PurchaseAction _defaultPurchaseAction;
};

}  // namespace MirelSDK
