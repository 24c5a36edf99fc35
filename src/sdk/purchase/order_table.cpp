#include "sdk/purchase/order_table.h"

#include <algorithm>

#include <boost/json/array.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "platform/base/json.h"
#include "platform/base/scope_exit.h"
#include "platform/device/preferences.h"
#include "sdk/core/utils_log.h"
#include "sdk/profile/profile_hub.h"

namespace MirelSDK {

namespace {

boost::json::object ToJson(const UnfinishedOrder& order) {
    return {{"PaymentId", order.PaymentId},
            {"ProductId", order.ProductId},
            {"TransactionId", order.TransactionId},
            {"Status", static_cast<int>(order.Status)},
            {"Receipt", order.Receipt},
            {"UserData", order.UserData},
            {"Deleted", order.Deleted},
            {"RevenueCounted", order.RevenueCounted},
            {"StoreTransactionId", order.StoreTransactionId}};
}

// The log shows a receipt inside JSON too, where its quotes are escaped.
void ConcealReceipt(const std::string& receipt) {
    const std::string quoted = boost::json::serialize(boost::json::string_view(receipt));
    UtilsLog::Conceal(receipt);
    UtilsLog::Conceal(std::string_view(quoted).substr(1, quoted.size() - 2));
}

std::vector<UnfinishedOrder> ParseOrders(const std::string& text) {
    std::vector<UnfinishedOrder> orders;
    const auto document = JsonNode::Parse(text, std::string(OrderTable::UNFINISHED_ORDERS_DICT_KEY));
    if (document.IsNull()) return orders;
    for (const auto& [productId, node] : document.Members()) {
        if (node.IsNull()) continue;
        UnfinishedOrder order{.ProductId = productId};
        node.Read("PaymentId", order.PaymentId);
        node.Read("TransactionId", order.TransactionId);
        node.Read("Status", order.Status);
        node.Read("Receipt", order.Receipt);
        node.Read("UserData", order.UserData);
        node.Read("Deleted", order.Deleted);
        // A table written before the flag was kept shows it in the status.
        order.RevenueCounted = order.Status == PurchaseStatus::Verified || order.Status == PurchaseStatus::Rewarded;
        node.Read("RevenueCounted", order.RevenueCounted);
        // Before it was kept, an order that had not been verified yet held the store's id alone.
        order.StoreTransactionId = order.TransactionId;
        node.Read("StoreTransactionId", order.StoreTransactionId);
        ConcealReceipt(order.Receipt);
        if (!order.Deleted) orders.push_back(std::move(order));
    }
    return orders;
}

// Whatever `read` cannot take from the stored text is reported, and the text stays until the next save.
void ReadStored(std::string_view key, const Callback<const std::string&>& read) {
    const std::string stored = Preferences::Current().GetString(key);
    if (stored.empty()) return;
    try {
        read(stored);
    } catch (const DataError& error) {
        PurchaseReport::Error(PurchaseStep::Init, IAPLocalErrorCode::ReadUnfinishedOrder,
                              Format("加载本地未完成订单数据失败:{0}，本地数据:{1}", error.what(), stored));
    }
}

}  // namespace

std::string UnfinishedOrder::ToString() const { return boost::json::serialize(ToJson(*this)); }

void OrderTable::Load() {
    _unfinishedOrderDict.clear();
    _finishedTransactions.clear();
    ReadStored(UNFINISHED_ORDERS_DICT_KEY, [&](const std::string& stored) {
        for (UnfinishedOrder& order : ParseOrders(stored)) Put(std::move(order));
    });
    ReadStored(FINISHED_TRANSACTIONS_KEY, [&](const std::string& stored) {
        _finishedTransactions =
            JsonNode::Parse(stored, std::string(FINISHED_TRANSACTIONS_KEY)).As<std::vector<std::string>>();
    });
}

bool OrderTable::Save(PurchaseStep step) { return Commit(step, nullptr); }

void OrderTable::SaveWithProfile(PurchaseStep step, const Action& change) {
    auto& profile = Profile::ProfileHub::Instance();
    const bool written = Commit(step, [&] {
        change();
        profile.SaveToLocal(false);
    });
    if (!written) profile.HoldPushesUntilWritten();
}

bool OrderTable::Commit(PurchaseStep step, const Action& change) {
    // The game's callback may cause a save of its own, which then rides in the commit around it.
    const bool nested = std::exchange(_committing, true);
    const ScopeExit restore([&] { _committing = nested; });

    Preferences& preferences = Preferences::Current();
    std::string text;
    try {
        const bool written = preferences.FlushTogether([&] {
            if (change) change();
            boost::json::object table;
            for (const OrderPtr& order : _unfinishedOrderDict) table[order->ProductId] = ToJson(*order);
            text = boost::json::serialize(table);
            preferences.SetString(UNFINISHED_ORDERS_DICT_KEY, text);
            const boost::json::array finished(_finishedTransactions.begin(), _finishedTransactions.end());
            preferences.SetString(FINISHED_TRANSACTIONS_KEY, boost::json::serialize(finished));
        });
        if (!written && !nested) throw IoError("The preferences were not written");
        UtilsLog::L("[PurchaseHub]: 保存未完成订单," + text);
        return true;
    } catch (const std::exception& error) {
        PurchaseReport::Error(step, IAPLocalErrorCode::SaveUnfinishedOrder,
                              Format("保存未完成订单失败:{0}", error.what()));
        return false;
    }
}

OrderPtr OrderTable::Find(const std::string& productId) const {
    const auto found = std::ranges::find(_unfinishedOrderDict, productId, &UnfinishedOrder::ProductId);
    return found == _unfinishedOrderDict.end() ? nullptr : *found;
}

void OrderTable::Put(UnfinishedOrder order) {
    if (const OrderPtr earlier = Find(order.ProductId)) Erase(earlier);
    _unfinishedOrderDict.push_back(std::make_shared<UnfinishedOrder>(std::move(order)));
}

OrderPtr OrderTable::SetupUnfinishedOrder(const Product& product) {
    ConcealReceipt(product.receipt);
    OrderPtr order = Find(product.definition.id);
    if (!order) return nullptr;
    // A paid order holds the one record of its payment. A store that reports another transaction for the product
    // repeats one that was finished long ago, and a store does not take a second payment while one is unconsumed.
    // Yet the held one may be such a repeat that the table did not know, and the server will say so.
    if (order->IsPaid() && !order->StoreTransactionId.empty() && product.transactionID != order->StoreTransactionId) {
        UtilsLog::L("[PurchaseHub]The order of {0} keeps its payment {1}, not {2}", order->ProductId,
                    order->StoreTransactionId, product.transactionID);
        if (product.HasReceipt() && !product.transactionID.empty()) {
            order->Waiting = UnfinishedOrder::Payment{product.receipt, product.transactionID};
        }
        return order;
    }
    if (!product.receipt.empty()) order->Receipt = product.receipt;
    if (!product.transactionID.empty() && product.transactionID != order->StoreTransactionId) {
        order->TransactionId = order->StoreTransactionId = product.transactionID;
    }
    UtilsLog::L("[PurchaseHub]未完成订单:" + order->ProductId);
    return order;
}

void OrderTable::Remove(const OrderPtr& order) {
    Erase(order);
    const std::string& transactionId = order->StoreTransactionId;
    if (transactionId.empty() || IsFinished(transactionId)) return;
    _finishedTransactions.push_back(transactionId);
    if (_finishedTransactions.size() > RememberedTransactions) {
        _finishedTransactions.erase(_finishedTransactions.begin());
    }
}

bool OrderTable::IsFinished(const std::string& transactionId) const {
    return !transactionId.empty() &&
           std::ranges::find(_finishedTransactions, transactionId) != _finishedTransactions.end();
}

void OrderTable::Erase(const OrderPtr& order) {
    order->Deleted = true;
    std::erase(_unfinishedOrderDict, order);
}

}  // namespace MirelSDK
