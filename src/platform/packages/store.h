#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/packages/product.h"

namespace Mirel::Platform {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,  ///< The player owns the product already.
    Unknown,
};
BOOST_DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                    SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

struct PurchaseEventArgs {
    ProductPtr purchasedProduct;
};

enum class PurchaseProcessingResult {
    Complete,  ///< The store consumes the transaction.
    Pending,   ///< It keeps the transaction, and reports it at every start, until `ConfirmPendingPurchase`.
};

/// What the store tells the app. The store may call from any thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;

    /// A purchase has been paid: just now, or in an earlier run that left it pending.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& e) = 0;
    virtual void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) = 0;
};

/// The store's in-app purchasing package. The runtime calls it on the main thread.
class Store {
public:
    virtual ~Store() = default;

    /// Connects, and looks the products up. It may be called again after `OnInitializeFailed`.
    virtual void Initialize(std::vector<ProductDefinition> products, std::shared_ptr<StoreListener> listener) = 0;

    /// Every product named to `Initialize`, in that order.
    virtual std::vector<ProductPtr> Products() const = 0;

    /// Opens the purchase sheet, which ends in `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(const Product& product) = 0;

    /// Consumes the product's pending transaction, if it has one. Given a receipt, it consumes no other transaction.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;

    virtual std::optional<PurchaseFailureDescription> LastPurchaseFailureDescription() const = 0;
    /// The name of the store's own code for the last failure.
    virtual std::string LastStoreSpecificErrorCode() const = 0;
};

}  // namespace Mirel::Platform
