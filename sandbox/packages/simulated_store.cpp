/*
 * Plays a store whose sales are kept in a ledger file, so that a purchase can outlive the run. A
 * purchase is checked on a later frame, paid at once or on a waiting sheet, written to the ledger
 * and then reported to the listener on the courier's thread. It stays open until it is confirmed,
 * either by the listener's answer or by a later `ConfirmPendingPurchase`. The transaction list is
 * changed on the main thread, and `Describe` derives from it what each product looks like.
 */
#include "sandbox/packages/simulated_store.h"

#include <algorithm>
#include <random>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/engine/engine.h"
#include "platform/engine/mailbox.h"

namespace Mirel::Sandbox {

using namespace Platform;

namespace {

// Depends on the id alone, so the text can be built again at any time and compared to find the
// transaction it belongs to.
std::string ReceiptOf(const SimulatedStore::Transaction& transaction) {
    return Parameters{{"Store", "Sandbox"}, {"TransactionID", transaction.id}}.ToJson();
}

// Random, because a server refuses a transaction that it has seen from any other device.
std::string NewTransactionId() {
    std::random_device random;
    return fmt::format("sandbox.{:08x}{:08x}", random(), random());
}

}  // namespace

void SimulatedStore::Initialize(std::vector<ProductDefinition> products, std::shared_ptr<StoreListener> listener) {
    _definitions = std::move(products);
    _listener = listener;
    // The failure is copied now, and `OnInitialized` is not called.
    if (failing) return Answer(Action([listener, error = startFailure] { listener->OnInitializeFailed(error); }));
    Later([this, listener] {
        CallBack(Action([listener] { listener->OnInitialized(); }));
        // `Redeliver` queues its work again, so the old purchases are reported after
        // `OnInitialized` has been handed over.
        if (redeliversAtStart) Redeliver();
    });
}

void SimulatedStore::Redeliver() {
    Later([this] {
        for (const Transaction& transaction : _transactions) {
            const auto sold = std::ranges::find(_definitions, transaction.productId, &ProductDefinition::id);
            // Products that are no longer defined are passed over, and their transactions stay
            // open in the ledger.
            if (!transaction.confirmed && sold != _definitions.end()) ReportPaid(Describe(*sold));
        }
    });
}

// Reports one given transaction whether or not it is confirmed.
void SimulatedStore::ReportAgain(const Transaction& transaction) {
    Later([this, transaction] {
        const auto sold = std::ranges::find(_definitions, transaction.productId, &ProductDefinition::id);
        if (sold == _definitions.end()) return;
        const auto product = std::make_shared<Product>(*Describe(*sold));
        // Written over what `Describe` found, because that leaves out the receipt of a consumed
        // purchase.
        product->receipt = ReceiptOf(transaction);
        product->transactionID = transaction.id;
        ReportPaid(product);
    });
}

// Each call builds new snapshots; products handed out earlier do not change with later sales.
std::vector<ProductPtr> SimulatedStore::Products() const {
    std::vector<ProductPtr> products;
    for (const ProductDefinition& definition : _definitions) products.push_back(Describe(definition));
    return products;
}

ProductPtr SimulatedStore::Describe(const ProductDefinition& definition) const {
    const auto product = std::make_shared<Product>(Product{definition});
    if (unavailable.contains(definition.id)) return product;
    product->availableToPurchase = true;
    product->metadata = {definition.id, "Sold by the sandbox", "$0.99", 0.99, "USD"};
    for (const Transaction& transaction : _transactions) {
        // A confirmed consumable is used up and shows no receipt, so it can be bought again. Other
        // types keep theirs and count as owned. With a consumable's transactions A confirmed and B
        // open, the receipt is B's; once B is confirmed there is none.
        const bool consumed = transaction.confirmed && definition.type == ProductType::Consumable;
        if (transaction.productId != definition.id || consumed) continue;
        product->receipt = ReceiptOf(transaction);
        product->transactionID = transaction.id;
    }
    return product;
}

void SimulatedStore::InitiatePurchase(const Product& product) {
    // Only the definition is kept, because the caller's product may be out of date by the time
    // this runs.
    Later([this, definition = product.definition, cancelled = failing] {
        const ProductPtr now = Describe(definition);
        if (!now->availableToPurchase) return ReportFailure(definition, PurchaseFailureReason::ProductUnavailable);
        // Keeps a product from being sold again while a purchase of it is open or owned. It comes
        // before the cancel check, so a failing purchase of an owned product still reports a
        // duplicate.
        if (now->HasReceipt()) return ReportFailure(definition, PurchaseFailureReason::DuplicateTransaction);
        if (cancelled) return ReportFailure(definition, PurchaseFailureReason::UserCancelled);
        if (_waitingSheet) return ReportFailure(definition, PurchaseFailureReason::ExistingPurchasePending);
        if (!sheetsWait) return Pay(definition);
        // At most one sheet waits at a time; nothing is reported until `PayOnSheet`.
        _waitingSheet = definition;
    });
}

void SimulatedStore::PayOnSheet() {
    Later([this] {
        // Taking the definition out closes the sheet, so a second call pays nothing.
        if (const auto definition = std::exchange(_waitingSheet, std::nullopt)) Pay(*definition);
    });
}

void SimulatedStore::Pay(const ProductDefinition& definition) {
    _transactions.push_back({NewTransactionId(), definition.id});
    // Saved before it is reported, so a run that ends before the confirmation still leaves the
    // purchase on disk.
    WriteLedger();
    ReportPaid(Describe(definition));
}

void SimulatedStore::ReportPaid(const ProductPtr& product) {
    // The listener and the mailbox are copied on the main thread, so the courier's thread need not
    // read them from the store.
    CallBack(Action([this, listener = _listener, product, main = GetEngine().MainThread()] {
        // Pending leaves the transaction open until the app confirms it.
        if (listener->ProcessPurchase({product}) == PurchaseProcessingResult::Pending) return;
        // Goes back to the main thread, which owns the transactions. It is posted directly, so
        // `silent` does not hold it up.
        main->Post([this, product] { ConfirmPendingPurchase(*product); });
    }));
}

void SimulatedStore::ReportFailure(const ProductDefinition& definition, PurchaseFailureReason reason) {
    // Set before the callback, so that the listener can ask for the error code.
    _lastFailure = {definition.id, reason, "The sandbox did not sell it"};
    CallBack(Action([listener = _listener, product = Describe(definition), reason] {
        listener->OnPurchaseFailed(product, reason);
    }));
}

void SimulatedStore::ConfirmPendingPurchase(const Product& product) {
    for (Transaction& transaction : _transactions) {
        if (transaction.confirmed || transaction.productId != product.definition.id) continue;
        // With a receipt only the matching transaction is confirmed; without one, every open
        // transaction of the product is. Confirming twice changes nothing.
        if (product.HasReceipt() && product.receipt != ReceiptOf(transaction)) continue;
        transaction.confirmed = true;
        WriteLedger();
    }
}

std::string SimulatedStore::LastStoreSpecificErrorCode() const {
    return ToText(_lastFailure ? _lastFailure->reason : PurchaseFailureReason::Unknown);
}

std::string SimulatedStore::LedgerFile() const { return Format("{0}/{1}", GetEngine().DataFolder(), LedgerName); }

std::vector<SimulatedStore::Transaction> SimulatedStore::ReadLedger() const {
    std::vector<Transaction> transactions;
    // No file means that nothing has been sold yet.
    if (!std::filesystem::exists(LedgerFile())) return transactions;
    const Bytes ledger = ReadFile(LedgerFile());
    // The lines are views into `ledger`, which must live as long as the loop.
    for (const std::string_view line : Split(ledger, '\n')) {
        // The text after the last line break is empty.
        if (line.empty()) continue;
        const auto entry = JsonNode::Parse(line, LedgerFile());
        transactions.push_back({entry.At("id").As<std::string>(), entry.At("productId").As<std::string>(),
                                entry.At("confirmed").As<bool>()});
    }
    return transactions;
}

void SimulatedStore::WriteLedger() const {
    std::string ledger;
    // The binding needs exactly these three members in this order, and the keys below must match
    // those in `ReadLedger`.
    for (const auto& [id, productId, confirmed] : _transactions) {
        ledger += Parameters{{"id", id}, {"productId", productId}, {"confirmed", confirmed}}.ToJson() + '\n';
    }
    // The whole ledger is written anew each time, since a confirmation changes an existing line.
    WriteFileAtomically(LedgerFile(), ledger);
}

}  // namespace Mirel::Sandbox
