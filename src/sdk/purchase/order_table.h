#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/delegate.h"
#include "sdk/purchase/purchase_report.h"

namespace MirelSDK {

/// The numbers are stored.
enum class PurchaseStatus {
    Prepared,        ///< The server knows the order.
    BeforeVerified,  ///< It is paid, and the server has not yet accepted the receipt.
    Verified,        ///< The server has accepted it.
    VerifyFailed,    ///< The server has refused it for good.
    Rewarded,        ///< The profile holds its goods.
};
BOOST_DESCRIBE_ENUM(PurchaseStatus, Prepared, BeforeVerified, Verified, VerifyFailed, Rewarded)

/// An order that the server has opened and not yet finished.
struct UnfinishedOrder {
    /// A payment that the store has reported.
    struct Payment {
        std::string receipt;
        std::string transactionId;
    };

    std::string PaymentId;  ///< The server's id for it.
    std::string ProductId;
    std::string TransactionId;  ///< The store's id of its payment, or the server's name for it once it is verified.
    PurchaseStatus Status = PurchaseStatus::Prepared;
    std::string Receipt;
    std::string UserData;
    bool Deleted = false;
    /// The profile counts its revenue. Apart from the status, because a refusal may set an accepted order back.
    bool RevenueCounted = false;
    /// The store's own id of the payment, by which the store names it when it reports it again.
    std::string StoreTransactionId;
    /// Another payment that the store has reported for the product while the order held one. Should the held one turn
    /// out to be a repeat of a payment consumed long ago, this one takes its place. It is not stored, because the store
    /// reports it again at every start until it is consumed.
    std::optional<Payment> Waiting;

    bool IsPaid() const { return !Receipt.empty(); }

    /// The order as JSON.
    std::string ToString() const;
};

using OrderPtr = std::shared_ptr<UnfinishedOrder>;

/// The unfinished orders, at most one for each product, and their copy in the preferences. With them it keeps the
/// store transactions of the latest orders that it has finished, because a store may report one of those again, and
/// it must then not be taken for the payment of an open order.
///
/// A failure to load or to save is reported and never thrown.
class OrderTable {
public:
    static constexpr std::string_view UNFINISHED_ORDERS_DICT_KEY = "UNFINISHED_ORDERS_DICT_KEY";
    /// A JSON array of transaction ids, oldest first.
    static constexpr std::string_view FINISHED_TRANSACTIONS_KEY = "FINISHED_TRANSACTIONS_KEY";
    /// A store repeats a transaction soon after it was finished, if at all, so the older ones are forgotten.
    static constexpr size_t RememberedTransactions = 100;

    /// A stored value that cannot be read gives an empty table, and stays until the next save.
    void Load();

    /// Writes the table to the disk, and answers whether it could. `step` is for the report of a failure.
    bool Save(PurchaseStep step);

    /// Runs `change`, and writes the table and the profile as it leaves them in one commit, whatever it flushes itself.
    void SaveWithProfile(PurchaseStep step, const Action& change);

    /// Null when the product has no order.
    OrderPtr Find(const std::string& productId) const;
    /// A copy of the list, oldest first.
    std::vector<OrderPtr> All() const { return _unfinishedOrderDict; }

    /// Takes the place of the product's earlier order.
    void Put(UnfinishedOrder order);
    /// Copies the store's receipt and transaction id into the product's order, and answers it; null when there is none.
    /// A paid order keeps its own unless the report is of its transaction, and holds the other as `Waiting`. The
    /// store's report of a finished transaction must not come here (`IsFinished`).
    OrderPtr SetupUnfinishedOrder(const Product& product);
    /// Takes a finished order out of the table, and remembers its store transaction.
    void Remove(const OrderPtr& order);

    /// Whether an order of this device has finished with this transaction, by the store's id.
    bool IsFinished(const std::string& transactionId) const;

private:
    bool Commit(PurchaseStep step, const Action& change);
    void Erase(const OrderPtr& order);

    std::vector<OrderPtr> _unfinishedOrderDict;
    std::vector<std::string> _finishedTransactions;
    bool _committing = false;
};

}  // namespace MirelSDK
