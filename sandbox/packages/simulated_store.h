#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/packages/store.h"
#include "sandbox/packages/simulated_package.h"

namespace Mirel::Sandbox {

/// A store whose player pays at once, with no sheet. Like a real one it outlasts the app: a payment is kept in the data
/// folder, reported at every start until it is confirmed, and keeps its product from being bought again meanwhile.
///
/// While `failing`, it does not start, and the player cancels every purchase.
class SimulatedStore final : public Platform::Store, public SimulatedPackage {
public:
    struct Transaction {
        std::string id;
        std::string productId;
        bool confirmed = false;
    };

    static constexpr std::string_view LedgerName = "store.jsonl";  ///< In the data folder.

    using SimulatedPackage::SimulatedPackage;

    void Initialize(std::vector<Platform::ProductDefinition> products,
                    std::shared_ptr<Platform::StoreListener> listener) override;
    std::vector<Platform::ProductPtr> Products() const override;
    void InitiatePurchase(const Platform::Product& product) override;
    void ConfirmPendingPurchase(const Platform::Product& product) override;
    std::optional<Platform::PurchaseFailureDescription> LastPurchaseFailureDescription() const override {
        return _lastFailure;
    }
    std::string LastStoreSpecificErrorCode() const override;

    /// Every payment that this device has ever made, oldest first.
    const std::vector<Transaction>& Transactions() const { return _transactions; }

    /// Reports the unconfirmed payments again. The store does so itself when it has started.
    void Redeliver();
    /// Reports one payment again, confirmed or not, as a store may after a reconnect.
    void ReportAgain(const Transaction& transaction);

    /// The player pays on the sheet that waits (`sheetsWait`).
    void PayOnSheet();

    Platform::InitializationFailureReason startFailure = Platform::InitializationFailureReason::PurchasingUnavailable;
    std::set<std::string> unavailable;  ///< The ids of products that are not for sale.
    bool redeliversAtStart = true;
    /// A sheet opened while this is set waits for `PayOnSheet`, and no other opens meanwhile.
    bool sheetsWait = false;

private:
    Platform::ProductPtr Describe(const Platform::ProductDefinition& definition) const;
    void Pay(const Platform::ProductDefinition& definition);
    void ReportPaid(const Platform::ProductPtr& product);
    void ReportFailure(const Platform::ProductDefinition& definition, Platform::PurchaseFailureReason reason);

    std::string LedgerFile() const;
    std::vector<Transaction> ReadLedger() const;
    void WriteLedger() const;

    std::vector<Platform::ProductDefinition> _definitions;
    std::shared_ptr<Platform::StoreListener> _listener;
    std::vector<Transaction> _transactions = ReadLedger();
    std::optional<Platform::PurchaseFailureDescription> _lastFailure;
    std::optional<Platform::ProductDefinition> _waitingSheet;
};

}  // namespace Mirel::Sandbox
