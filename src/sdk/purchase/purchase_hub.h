#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/packages/store.h"
#include "sdk/purchase/order_table.h"
#include "sdk/purchase/purchase_actions.h"

namespace MirelSDK {

class OrderProcess;

/// In-app purchases. The server opens an order, the store takes the payment, the server verifies the receipt, the
/// game's callback delivers the goods, and only then is the order finished and the transaction consumed.
///
/// Whatever is killed, lost or repeated, a purchase that was paid and that the server accepts puts its goods into the
/// saved profile exactly once. The game's part is to give the goods inside the callback, and to pick up what an
/// earlier run has left:
///
///     const auto purchases = Hubs::Instance().PurchaseHub();
///     purchases->SetDefaultPurchaseAction({this, &Shop::Deliver});
///     purchases->Init({{"coins_100"}}, {}, {});
///     ...  // Once the store has started and the player is signed in:
///     purchases->TryVerifyUnfinishedOrdersAgain();
///     ...
///     purchases->LaunchPurchase("coins_100", "0.99", {this, &Shop::Deliver});
///
/// A failure that the callback hears after the payment is not the last word: the order stays for a recovery unless the
/// server has refused it. A callback bound to an object that is gone by then is passed over for the default one.
/// Main thread only; the store's calls are brought there.
class PurchaseHub final : public StoreListener, public std::enable_shared_from_this<PurchaseHub> {
public:
    using PurchaseStep = MirelSDK::PurchaseStep;
    using IAPLocalErrorCode = MirelSDK::IAPLocalErrorCode;
    using PurchaseStatus = MirelSDK::PurchaseStatus;
    using UnfinishedOrder = MirelSDK::UnfinishedOrder;
    using ProductIds = std::optional<std::vector<std::string>>;

    /// A hub that has loaded the unfinished orders and steps itself. `Hubs` makes the only one.
    static std::shared_ptr<PurchaseHub> Create();

    /// Starts the store with these products, and tries again every 5 s until it has started; `EventIAPInitialized` says
    /// when. A list that is absent stays as it was. Ignored once the store has started.
    void Init(ProductIds consumableProductIdList, ProductIds nonConsumableProductIdList, ProductIds subProductIdList);
    bool IsInitialized() const { return _store != nullptr; }

    /// Both are empty until the store has started.
    std::vector<ProductPtr> GetAllProductInfo() const;
    std::optional<PurchaseFailureDescription> LastPurchaseFailureDescription() const;

    /// For purchases that no launch waits for, such as one that the store repeats after a restart.
    void SetDefaultPurchaseAction(PurchaseAction callback) { _actions->SetDefault(std::move(callback)); }

    /// `price` is in US dollars, for the server's books. A refusal calls `cb` at once. While an earlier payment for the
    /// product is unfinished the player is not charged again: the launch takes that one up instead.
    void LaunchPurchase(std::string productId, std::string price, PurchaseAction cb, std::string userData = "");

    /// The text given at the launch of the product's unfinished order; empty when it has none.
    std::string GetUserData(const std::string& productId) const;

    /// Verifies and delivers the paid orders that are left over (only `checkProductId`'s, if that is given), and then
    /// calls `onFinish`. Each result goes to `cb`, or else to the product's or the default callback; with none of them
    /// the order waits. An order that is being verified already is waited for, and its result goes where it was going.
    void TryVerifyUnfinishedOrdersAgain(PurchaseAction cb = nullptr, Action onFinish = nullptr,
                                        const std::string& checkProductId = "");

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason error) override;
    void OnInitializeFailed(InitializationFailureReason error, const std::string&) { OnInitializeFailed(error); }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& e) override;
    void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const ProductPtr& product, const PurchaseFailureDescription& description) {
        OnPurchaseFailed(product, description.reason);
    }
    /// The purchase waits for a parent's approval.
    void OnAppleStoreDeferred(const Product& product);

    bool hasFetchedStorePrice = false;

private:
    struct Launch {
        ProductPtr product;
        PurchaseAction cb;
        std::string userData;
    };

    PurchaseHub();

    void Update(float dt);
    void TryToConnectStore(float dt);
    void InitPrivate();

    void PrepareOrder(const Launch& launch, const std::string& price);
    void OnPrepared(const Launch& launch, const std::string& orderId);
    void OnPrepareFailed(const Launch& launch, int32_t code, const std::string& message);
    bool TakeUpPaidOrder(const Launch& launch);
    bool ResumeOwnedProduct(const ProductPtr& product, const std::string& storeCode);
    void ForceConsume(const Product& product, const std::string& storeCode);
    void EndPurchase(const std::string& productId);

    Store* _store = nullptr;  // Set when it has started.
    bool _initCalled = false;
    bool _isInitializing = false;
    bool _isInProcessing = false;
    std::string _currentProductId;
    std::map<ProductType, std::vector<std::string>> _productIds;
    std::shared_ptr<OrderTable> _orders = std::make_shared<OrderTable>();
    std::shared_ptr<PurchaseActions> _actions = std::make_shared<PurchaseActions>();
    std::shared_ptr<OrderProcess> _process;
};

}  // namespace MirelSDK
