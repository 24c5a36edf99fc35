// A purchase from its launch to the store's answer. `OrderProcess` takes it from there.

#include "proto/purchase.pb.h"
#include "sdk/core/utils_log.h"
#include "sdk/events/events.h"
#include "sdk/purchase/order_process.h"
#include "sdk/purchase/purchase_hub.h"
#include "sdk/server/https_msg_hub.h"

namespace MirelSDK {

using enum IAPLocalErrorCode;
using enum PurchaseFailureReason;
using Protocol::PrepareOrderResponse;
using Report = PurchaseReport;
using Step = PurchaseStep;

namespace {

constexpr std::string_view TAG = Report::TAG;

}  // namespace

void PurchaseHub::LaunchPurchase(std::string productId, std::string price, PurchaseAction cb, std::string userData) {
    const auto keepAlive = shared_from_this();
    if (!cb) UtilsLog::Exception("[PurchaseHub]LaunchPurchase的cb参数不能是null");
    Report::Step(Step::BeginPurchase, 1, productId);

    const auto refuse = [&](const char* why, PurchaseFailureReason reason) {
        Report::Error(Step::BeginPurchase, LaunchFailed, "拉起内购支付弹窗失败:" + productId + why, productId);
        if (cb) cb(false, productId, nullptr, "", reason, false, userData);
    };
    if (!IsInitialized()) return refuse("，尚未初始化成功", PurchasingUnavailable);
    const ProductPtr product = FindStoreProduct(productId);
    if (!product || !product->availableToPurchase) return refuse("商品id不存在或不可用", ProductUnavailable);
    if (_isInProcessing) return refuse("，正在购买商品中,不能重复唤起支付弹窗", DuplicateTransaction);

    const Launch launch{product, std::move(cb), std::move(userData)};
    if (TakeUpPaidOrder(launch)) return;
    _isInProcessing = true;
    UtilsLog::L("[PurchaseHub]异步购买物品中: '" + productId + "'");
    Report::Step(Step::BeginPurchase, 2, productId);
    PrepareOrder(launch, price);
}

// An order that holds a receipt is the only record of a payment, so no launch may replace it. The store would say that
// the product is owned, and the launch goes on as if it had.
bool PurchaseHub::TakeUpPaidOrder(const Launch& launch) {
    const OrderPtr order = _orders->Find(launch.product->definition.id);
    if (!order || !order->IsPaid()) return false;
    _actions->SetLaunch(order->ProductId, launch.cb);
    OnPurchaseFailed(launch.product, DuplicateTransaction);
    return true;
}

void PurchaseHub::PrepareOrder(const Launch& launch, const std::string& price) {
    const Product& product = *launch.product;
    Report::Step(Step::PrepareOrder, 1, product.definition.id);

    Protocol::PrepareOrderRequest request;
    request.set_product_id(product.definition.id);
    request.set_price(price);
    request.set_local_price(product.metadata.localizedPriceString);
    request.set_currency(product.metadata.isoCurrencyCode);
    request.set_purchase_type(purchase::CONSUMABLE);
    const auto self = shared_from_this();
    HttpsMsgHub::Instance().Send<PrepareOrderResponse>(
        std::move(request),
        [self, launch](const PrepareOrderResponse& response) { self->OnPrepared(launch, response.order().order_id()); },
        [self, launch](ErrorCode code, const std::string& message, const PrepareOrderResponse&) {
            self->OnPrepareFailed(launch, static_cast<int32_t>(code), message);
        });
    UtilsLog::L("[PurchaseHub]准备订单请求:productId = " + product.definition.id);
}

void PurchaseHub::OnPrepared(const Launch& launch, const std::string& orderId) {
    if (orderId.empty()) return OnPrepareFailed(launch, Report::Unspecified, "The answer has no order id");
    const std::string& id = launch.product->definition.id;
    _isInProcessing = false;
    Report::Step(Step::PrepareOrder, 2, id);
    UtilsLog::L("[PurchaseHub]准备订单请求成功:productId = " + id + " paymentId = " + orderId);

    // An earlier payment may have arrived while the server was answering.
    if (TakeUpPaidOrder(launch)) return;
    _orders->Put({.PaymentId = orderId, .ProductId = id, .UserData = launch.userData});
    // After a kill, a payment whose order is not on the disk would be consumed with nothing delivered.
    if (!_orders->Save(Step::PrepareOrder))
        return OnPrepareFailed(launch, Report::Unspecified, "The order cannot be saved");

    Report::Step(Step::BeginPurchase, 3, id);
    UtilsLog::L("[PurchaseHub]拉起内购支付弹窗: '" + id + "'");
    UtilsEvent::Send(EventStartLaunchPurchase());
    _currentProductId = id;
    _actions->SetLaunch(id, launch.cb);
    _store->InitiatePurchase(*launch.product);
}

void PurchaseHub::OnPrepareFailed(const Launch& launch, int32_t code, const std::string& message) {
    const std::string& id = launch.product->definition.id;
    _isInProcessing = false;
    Report::Error(Step::PrepareOrder, code, "准备订单请求失败:" + message, id);
    if (launch.cb) launch.cb(false, id, launch.product, "", ProductUnavailable, false, launch.userData);
}

PurchaseProcessingResult PurchaseHub::ProcessPurchase(const PurchaseEventArgs& e) {
    if (!e.purchasedProduct) throw NullError("A purchase was reported without its product");
    const Product& product = *e.purchasedProduct;
    const std::string& id = product.definition.id;
    UtilsLog::L("[PurchaseHub]付费成功回调: " + id);
    Report::Step(Step::Purchase, 1, id, product.transactionID);
    Report::Paid(product);

    // After a reconnect a store may report a payment once more that it has consumed already. Taken into the order of
    // the sheet that is open, it would have the server refuse that order, and the payment on the sheet go unanswered.
    if (_orders->IsFinished(product.transactionID)) {
        UtilsLog::L("{0}The payment {1} for {2} was finished before, and is consumed again", TAG, product.transactionID,
                    id);
        return PurchaseProcessingResult::Complete;
    }
    const OrderPtr order = _orders->SetupUnfinishedOrder(product);
    if (!order) {
        Report::Error(Step::Purchased, OrderMiss, "支付回调找不到未完成订单,会导致丢单", id);
        return PurchaseProcessingResult::Complete;
    }
    if (!_actions->Has(id)) {
        Report::Error(Step::Purchased, CallbackMiss, "支付回调找不到回调函数,先缓存，再补单", id);
        // A recovery that runs as soon as the store has started comes too early for this receipt, in every run.
        _orders->Save(Step::Purchased);
        return PurchaseProcessingResult::Pending;
    }
    if (_currentProductId != id) {
        Report::Error(Step::Purchased, OrderDiff, "支付回调商品id和当前拉起支付的id不同,可能让玩家误会发错货", id);
    }
    Report::Step(Step::Purchase, 2, id, product.transactionID);
    _process->ProcessOrder(order, nullptr, [hub = weak_from_this(), order, id] {
        // An order that holds no payment any more still waits for the one on its sheet.
        const auto alive = hub.lock();
        if (alive && (order->IsPaid() || order->Deleted)) alive->EndPurchase(id);
    });
    return PurchaseProcessingResult::Pending;
}

void PurchaseHub::OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) {
    if (!product) throw NullError("A failure was reported without its product");
    const std::string& id = product->definition.id;
    const std::string storeCode = _store ? _store->LastStoreSpecificErrorCode() : "";
    std::string text = Format("支付失败:product={0} reason={1} code={2}", id, reason, storeCode);
    if (const auto description = LastPurchaseFailureDescription()) text += " description=" + description->message;
    Report::Error(Step::Purchase, PurchaseError, text, id, storeCode);

    if (reason == DuplicateTransaction && ResumeOwnedProduct(product, storeCode)) return;
    EndPurchase(id);
    if (const PurchaseAction callback = _actions->Take(id))
        callback(false, id, product, "", reason, false, GetUserData(id));
}

// Answers whether the purchase goes on, as the verification of the payment that made the player the owner.
bool PurchaseHub::ResumeOwnedProduct(const ProductPtr& product, const std::string& storeCode) {
    const std::string& id = product->definition.id;
    const OrderPtr order = _orders->Find(id);
    // An owned consumable has been paid for, though the store may not have reported that yet.
    if (order && !order->IsPaid() && product->definition.type == ProductType::Consumable &&
        !_orders->IsFinished(product->transactionID)) {
        _orders->SetupUnfinishedOrder(*product);
    }

    if (!order || !order->IsPaid()) {
        _process->Post([this, product, storeCode] { ForceConsume(*product, storeCode); });
        return false;
    }
    if (order->Status == PurchaseStatus::Rewarded) {
        _process->TryFinishAllRewardedOrders();
        Report::Error(Step::Purchase, OwnedRewarded, "支付失败，已有该商品，商品订单未能成功关闭", id, storeCode);
        return false;
    }
    if (!_actions->Has(id)) return true;
    // No sheet was opened, so a launch whose held payment turns out to be an old repeat hears the store's refusal.
    _process->VerifyUnfinishedOrder(order, nullptr, [hub = weak_from_this(), product, order] {
        const auto alive = hub.lock();
        if (!alive || order->IsPaid() || order->Deleted) return;
        const std::string& id = product->definition.id;
        if (const PurchaseAction launch = alive->_actions->TakeLaunch(id); launch.IsLive()) {
            launch(false, id, product, "", DuplicateTransaction, false, order->UserData);
        }
    });
    return true;
}

void PurchaseHub::ForceConsume(const Product& product, const std::string& storeCode) {
    const std::string& id = product.definition.id;
    if (const OrderPtr order = _orders->Find(id); order && order->IsPaid()) return;  // Its receipt has just arrived.
    if (!_store || !FindStoreProduct(id)) {
        return Report::Error(Step::Purchase, OwnedForceRemove, "支付失败，已有该商品，但是强制移除订单失败", id,
                             storeCode);
    }
    _store->ConfirmPendingPurchase(product);
    Report::Error(Step::Purchase, OwnedForceRemove, "支付失败，已有该商品，这里可能会丢单，因为直接将其设置为已消耗了",
                  id, storeCode);
}

void PurchaseHub::EndPurchase(const std::string& productId) {
    if (_currentProductId == productId) _currentProductId.clear();
}

void PurchaseHub::OnAppleStoreDeferred(const Product& product) {
    const std::string& id = product.definition.id;
    Report::Error(Step::Deferred, IAPLocalErrorCode::Deferred, "该商品正在等待家长同意购买: " + id, id);
}

}  // namespace MirelSDK
