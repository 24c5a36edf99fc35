#pragma once

#include <memory>
#include <string>

namespace Mirel::Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

/// How the store presents a product to this player. Empty for a product that the store does not know.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;  ///< With the currency's sign, ready to show.
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// One of the store's products, as it stood at one moment.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;

    /// Both are empty unless the player owns the product. A consumable is owned from its payment until it is consumed.
    std::string receipt;
    std::string transactionID;

    bool HasReceipt() const { return !receipt.empty(); }
};

/// A product that has been handed out never changes, so any thread may read it.
using ProductPtr = std::shared_ptr<const Product>;

}  // namespace Mirel::Platform
