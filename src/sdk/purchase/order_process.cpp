#include "sdk/purchase/order_process.h"

#include "platform/device/preferences.h"
#include "proto/purchase.pb.h"
#include "sdk/core/utils_log.h"
#include "sdk/events/server_events.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/server/https_msg_hub.h"

namespace MirelSDK {

using enum PurchaseStatus;
using enum IAPLocalErrorCode;
using Protocol::FinishOrderResponse;
using Protocol::VerifyOrderResponse;
using Report = PurchaseReport;
using Step = PurchaseStep;

namespace {

constexpr std::string_view TAG = Report::TAG;

// The store may no longer list the product, or not have repeated the payment yet; the order knows enough.
ProductPtr ProductOf(const UnfinishedOrder& order) {
    const ProductPtr listed = FindStoreProduct(order.ProductId);
    Product product = listed ? *listed : Product{.definition = {.id = order.ProductId}};
    product.receipt = order.Receipt;
    product.transactionID = order.StoreTransactionId;
    return std::make_shared<const Product>(std::move(product));
}

bool AwaitsVerdict(const UnfinishedOrder& order) { return order.Status == BeforeVerified || order.Status == Verified; }
bool AwaitsFinish(const UnfinishedOrder& order) { return order.Status == VerifyFailed || order.Status == Rewarded; }

// Empty when nothing stands in the way.
std::string WhyNotVerifiable(const UnfinishedOrder& order) {
    const std::string& id = order.ProductId;
    if (id.empty()) return "内购验证失败:product不能为空";
    if (order.TransactionId.empty()) return "内购验证失败:transactionID不能为空, productId=" + id;
    if (order.Receipt.empty()) return "内购验证失败:receipt不能为空, productId=" + id;
    if (order.Deleted) return "内购验证失败:" + id + "不在未完成订单内";
    if (order.Status == Prepared || AwaitsVerdict(order)) return "";
    return Format("内购验证失败:{0}的状态不正确,当前为'{1}'", id, order.Status);
}

bool IsUnknownOrFinished(ErrorCode code) {
    return code == ErrorCode::OrderNotExistsError || code == ErrorCode::OrderFinishedError;
}

// A payment that the server has never accepted, and that the store no longer holds: it was consumed long ago, and the
// store has reported it again. A store that does not list the product cannot tell, and the payment is taken for real.
bool IsOldRepeat(const UnfinishedOrder& order) {
    const ProductPtr listed = FindStoreProduct(order.ProductId);
    return !order.RevenueCounted && !order.Deleted && listed && listed->transactionID != order.StoreTransactionId;
}

void TellFailure(const PurchaseAction& callback, const UnfinishedOrder& order, PurchaseFailureReason reason) {
    if (!callback) return;
    const UnfinishedOrder told = order.Deleted ? UnfinishedOrder{} : order;
    Guarded(
        [&] { callback(false, order.ProductId, ProductOf(order), told.TransactionId, reason, false, told.UserData); });
}

}  // namespace

ProductPtr FindStoreProduct(const std::string& productId) {
    for (const ProductPtr& product : Engine::Current().Require<Store>().Products()) {
        if (product->definition.id == productId) return product;
    }
    return nullptr;
}

void OrderProcess::Update() {
    while (!_mainThreadTasksQueue.empty()) {
        const Action task = std::move(_mainThreadTasksQueue.front());
        _mainThreadTasksQueue.pop();
        task.CallHeld();
    }
}

void OrderProcess::ProcessOrder(const OrderPtr& order, PurchaseAction callback, Action onFinish) {
    const auto [verification, isNew] = _verifications.try_emplace(order, Verification{.callback = std::move(callback)});
    if (onFinish) verification->second.onFinish.push_back(std::move(onFinish));
    if (isNew) VerifyOrder(order, true);
}

void OrderProcess::VerifyUnfinishedOrder(const OrderPtr& order, PurchaseAction callback, Action onFinish) {
    if (order->Status != Verified && !_verifications.contains(order)) order->Status = BeforeVerified;
    UtilsLog::L("[PurchaseHub]尝试重新验证Product : " + order->ProductId);
    ProcessOrder(order, std::move(callback), std::move(onFinish));
}

void OrderProcess::VerifyOrder(const OrderPtr& order, bool retry) {
    Report::Step(Step::BeginVerifyOrder, 1, order->ProductId, order->TransactionId);
    if (const std::string obstacle = WhyNotVerifiable(*order); !obstacle.empty()) {
        Report::Error(Step::BeginVerifyOrder, LogicError, obstacle, order->ProductId);
        return PostOutcome(order, false);
    }

    // `Verified` stays while it is checked again, so that one refusal does not yet give it up.
    if (order->Status == Prepared) order->Status = BeforeVerified;
    // The server takes the payment for this order alone. Were the order on the disk without it, a kill would leave the
    // payment to the next order, which the server refuses it.
    if (!_orders->Save(Step::BeginVerifyOrder)) return PostOutcome(order, false);

    Protocol::VerifyOrderRequest request;
    request.set_order_id(order->PaymentId);
    request.set_receipt(order->Receipt);
    request.set_transaction_id(order->TransactionId);
    const auto self = shared_from_this();
    HttpsMsgHub::Instance().Send<VerifyOrderResponse>(
        std::move(request), [self, order](const VerifyOrderResponse& response) { self->OnVerified(order, response); },
        [self, order, retry](ErrorCode code, const std::string& message, const VerifyOrderResponse&) {
            self->OnVerifyError(order, code, message, retry);
        });
    Report::Step(Step::BeginVerifyOrder, 2, order->ProductId, order->TransactionId);
}

void OrderProcess::OnVerified(const OrderPtr& order, const VerifyOrderResponse& response) {
    if (!AwaitsVerdict(*order)) {
        Report::Error(Step::VerifyOrder, Report::Unspecified,
                      Format("{0}内购验证失败:状态不对,status={1}", TAG, order->Status), order->ProductId);
        return PostOutcome(order, false);
    }
    const Protocol::PurchaseOrder& accepted = response.order();
    Report::Step(Step::VerifyOrder, 1, order->ProductId, order->TransactionId);
    UtilsLog::L("{0}内购验证成功:productId = {1} paymentId = {2} repeated={3}", TAG, order->ProductId, order->PaymentId,
                accepted.is_repeated());
    _orders->SaveWithProfile(Step::VerifyOrder, [&] {
        order->Status = Verified;
        if (!accepted.transaction_id().empty()) order->TransactionId = accepted.transaction_id();
        if (std::exchange(order->RevenueCounted, true)) return;
        UtilsEvent::Send(EventIAPSuccess(ProductOf(*order), std::make_shared<const VerifyOrderResponse>(response)));
    });
    PostOutcome(order, true, accepted.is_test_order());
}

void OrderProcess::OnVerifyError(const OrderPtr& order, ErrorCode code, const std::string& message, bool retry) {
    Report::Error(Step::VerifyOrder, code,
                  "[PurchaseHub]内购验证失败:productId=" + order->ProductId + ", msg=" + message, order->ProductId);
    if (code == ErrorCode::OrderVerifyError && IsOldRepeat(*order)) return SetAsideRepeat(order);
    if (IsUnknownOrFinished(code) || code == ErrorCode::OrderVerifyError) {
        // An order that the server has once accepted is given up only when it is refused twice.
        order->Status = order->Status == Verified ? BeforeVerified : VerifyFailed;
        _orders->Save(Step::VerifyOrder);
    }
    if (retry && order->Status != VerifyFailed) return VerifyOrder(order, false);
    PostOutcome(order, false);
}

// The order goes back to what it was before the repeat came: waiting for its own payment, or verifying one that the
// store has reported meanwhile. Whoever waits for the payment on a sheet goes on waiting; a recovery hears a failure.
void OrderProcess::SetAsideRepeat(const OrderPtr& order) {
    UtilsLog::L("{0}The payment {1} for {2} was consumed before, and is consumed again", TAG, order->StoreTransactionId,
                order->ProductId);
    const ProductPtr repeat = ProductOf(*order);
    auto [receipt, transactionId] = std::exchange(order->Waiting, std::nullopt).value_or(UnfinishedOrder::Payment{});
    // Other repeats may have come after the player's payment, but the store lists the one that it holds.
    const ProductPtr held = FindStoreProduct(order->ProductId);
    if (held && held->HasReceipt() && held->transactionID != repeat->transactionID &&
        !_orders->IsFinished(held->transactionID)) {
        receipt = held->receipt;
        transactionId = held->transactionID;
    }
    order->Receipt = receipt;
    order->TransactionId = order->StoreTransactionId = transactionId;
    order->Status = Prepared;
    _orders->Save(Step::VerifyOrder);
    Engine::Current().Require<Store>().ConfirmPendingPurchase(*repeat);
    if (order->IsPaid()) return VerifyOrder(order, true);
    // It ends now, so that the payment on the sheet starts a verification of its own.
    Post([order, verification = std::move(_verifications.extract(order).mapped())] {
        if (verification.callback.IsLive()) TellFailure(verification.callback, *order, PurchaseFailureReason::Unknown);
        for (const Action& onFinish : verification.onFinish) Guarded(onFinish);
    });
}

void OrderProcess::PostOutcome(const OrderPtr& order, bool verified, bool isTest) {
    Post([this, order, verified, isTest] { Conclude(order, verified, isTest); });
}

void OrderProcess::Conclude(const OrderPtr& order, bool verified, bool isTest) {
    const Verification verification = std::move(_verifications.extract(order).mapped());
    const PurchaseAction callback =
        verification.callback.IsLive() ? verification.callback : _actions->Take(order->ProductId);
    // A launch that has joined a recovery does not get the goods as well, but it must not wait for ever.
    const PurchaseAction joinedLaunch = _actions->TakeLaunch(order->ProductId);

    verified ? ConfirmPendingProduct(order, isTest, callback) : ConfirmPendingProductFailed(order, callback);
    TellFailure(joinedLaunch, *order, PurchaseFailureReason::DuplicateTransaction);
    for (const Action& onFinish : verification.onFinish) Guarded(onFinish);
}

void OrderProcess::ConfirmPendingProduct(const OrderPtr& order, bool isTest, const PurchaseAction& callback) {
    const UnfinishedOrder told = *order;
    const std::string& id = told.ProductId;
    Report::Step(Step::FinishOrder, 1, id, told.TransactionId);
    if (!callback.IsLive()) {
        return Report::Error(Step::FinishOrder, Report::Unspecified, "确认订单时没有回调函数，会导致丢单", id);
    }
    if (order->Deleted) {
        TellFailure(callback, *order, PurchaseFailureReason::Unknown);
        return Report::Error(Step::FinishOrder, OrderMiss, "确认订单时没有找到对应的未完成订单，会导致丢单", id);
    }

    Report::Step(Step::FinishOrder, 2, id, told.TransactionId);
    _orders->SaveWithProfile(Step::FinishOrder, [&] {
        const auto& profile = Profile::ProfileHub::Instance();
        const uint64_t versionBefore = profile.LocalVersion();
        order->Status = Rewarded;  // First, so that nothing the callback starts can deliver it again.
        const bool returned = Guarded([&] {
            callback(true, id, ProductOf(told), told.TransactionId, PurchaseFailureReason::Unknown, isTest,
                     told.UserData);
        });
        // A callback that throws has delivered if it got as far as the profile. Otherwise a recovery tries again.
        if (!returned && profile.LocalVersion() == versionBefore) order->Status = Verified;
    });
    if (order->Status != Rewarded) return;
    Report::Step(Step::FinishOrder, 3, id, told.TransactionId);
    RequestServerFinishOrder(order);
}

void OrderProcess::ConfirmPendingProductFailed(const OrderPtr& order, const PurchaseAction& callback) {
    const std::string& id = order->ProductId;
    Report::Step(Step::FinishOrder, 11, id, order->TransactionId);
    Report::Step(Step::FinishOrder, 12, id, order->TransactionId);
    if (order->Deleted) {
        if (FindStoreProduct(id)) Engine::Current().Require<Store>().ConfirmPendingPurchase(*ProductOf(*order));
        TellFailure(callback, *order, PurchaseFailureReason::Unknown);
        return Report::Error(Step::FinishOrder, OrderMiss,
                             "确认订单时失败没有找到对应的未完成订单,强制结束订单,可能导致丢单", id);
    }
    TellFailure(callback, *order, PurchaseFailureReason::Unknown);
    RequestServerFinishOrder(order);
    Report::Step(Step::FinishOrder, 13, id, order->TransactionId);
}

void OrderProcess::TryFinishAllRewardedOrders() {
    for (const OrderPtr& order : _orders->All()) {
        if (order->Status == Rewarded) RequestServerFinishOrder(order);
    }
}

void OrderProcess::RequestServerFinishOrder(const OrderPtr& order) {
    if (!AwaitsFinish(*order)) {
        return Report::Error(Step::FinishOrder, LogicError,
                             Format("完成订单失败:{0}当前状态错误:{1}", order->ProductId, order->Status),
                             order->ProductId);
    }
    // While the goods are only in memory, the open order is the player's one claim to them.
    if (order->Status == Rewarded && !Preferences::Current().Flush()) return;

    Protocol::FinishOrderRequest request;
    request.set_order_id(order->PaymentId);
    const auto self = shared_from_this();
    HttpsMsgHub::Instance().Send<FinishOrderResponse>(
        std::move(request),
        [self, order](const FinishOrderResponse&) {
            UtilsLog::L("[PurchaseHub]完成订单成功:productId = " + order->ProductId +
                        " paymentId = " + order->PaymentId);
            self->RemoveUnfinishedOrder(order);
        },
        [self, order](ErrorCode code, const std::string& message, const FinishOrderResponse&) {
            Report::Error(Step::FinishOrder, code,
                          "完成订单失败:服务器返回错误,productId=" + order->ProductId + ",msg=" + message,
                          order->ProductId);
            if (order->Status == VerifyFailed || IsUnknownOrFinished(code)) self->RemoveUnfinishedOrder(order);
        });
}

void OrderProcess::RemoveUnfinishedOrder(const OrderPtr& order) {
    // A refused order may have been given another chance since its finish was asked for.
    if (order->Deleted || !AwaitsFinish(*order)) return;
    try {
        const ProductPtr product = ProductOf(*order);
        if (product->availableToPurchase) Engine::Current().Require<Store>().ConfirmPendingPurchase(*product);
    } catch (const std::exception& error) {
        return Report::Error(Step::FinishOrder, FinishOrderFailed,
                             Format("完成订单失败:{0},原因:{1}", order->ProductId, error.what()), order->ProductId);
    }
    _orders->Remove(order);
    _orders->Save(Step::FinishOrder);
}

}  // namespace MirelSDK
