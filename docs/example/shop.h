#pragma once

#include <string>

namespace Bakery {

/// A box of 100 cookies for money.
struct Shop {
    /// Starts the store, and picks up whatever an earlier run was paid for and did not deliver.
    static void Open();

    static bool CanBuy();
    /// The store's price, ready to show; empty until the store has started.
    static std::string PriceText();
    static void Buy();
};

}  // namespace Bakery
