#pragma once

#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "sdk/protocol/enums.h"
#include "sdk/protocol/messages_fwd.h"
#include "sdk/purchase/order_table.h"
#include "sdk/purchase/purchase_actions.h"

namespace MirelSDK {

/// The store's product as it stands now, or null when it has none of that id.
ProductPtr FindStoreProduct(const std::string& productId);

/// Takes paid orders to their end: verified by the server, delivered to the game, finished on the server and consumed
/// in the store, in that order. Three rules let a kill or a lost answer strike anywhere:
///
/// - `Verified` reaches the disk in one commit with the revenue, and `Rewarded` in one commit with the goods.
/// - Nothing is finished or consumed before that is on the disk, so until then the store and the server will repeat it.
/// - An order has one verification at a time, and one callback that hears its outcome.
///
/// It is used only once the store has started. Main thread only.
class OrderProcess final : public std::enable_shared_from_this<OrderProcess> {
public:
    OrderProcess(std::shared_ptr<OrderTable> orders, std::shared_ptr<PurchaseActions> actions)
        : _orders(std::move(orders)), _actions(std::move(actions)) {}

    /// Verifies the order and, in a later `Update`, tells `callback` (or else the product's action) and calls
    /// `onFinish`. When the order is being verified already, this joins in: the outcome goes where it was going, and
    /// `onFinish` follows it.
    void ProcessOrder(const OrderPtr& order, PurchaseAction callback, Action onFinish);

    /// The same for a paid order that is not `Rewarded`. One that the server has refused gets another chance.
    void VerifyUnfinishedOrder(const OrderPtr& order, PurchaseAction callback, Action onFinish);

    void TryFinishAllRewardedOrders();

    /// Has `task` run by the next `Update`, in turn with the outcomes.
    void Post(Action task) { _mainThreadTasksQueue.push(std::move(task)); }
    void Update();

private:
    struct Verification {
        PurchaseAction callback;
        std::vector<Action> onFinish;
    };

    void VerifyOrder(const OrderPtr& order, bool retry);
    void OnVerified(const OrderPtr& order, const Protocol::VerifyOrderResponse& response);
    void OnVerifyError(const OrderPtr& order, ErrorCode code, const std::string& message, bool retry);
    void SetAsideRepeat(const OrderPtr& order);
    void PostOutcome(const OrderPtr& order, bool verified, bool isTest = false);
    void Conclude(const OrderPtr& order, bool verified, bool isTest);

    void ConfirmPendingProduct(const OrderPtr& order, bool isTest, const PurchaseAction& callback);
    void ConfirmPendingProductFailed(const OrderPtr& order, const PurchaseAction& callback);

    void RequestServerFinishOrder(const OrderPtr& order);
    void RemoveUnfinishedOrder(const OrderPtr& order);

    std::shared_ptr<OrderTable> _orders;
    std::shared_ptr<PurchaseActions> _actions;
    std::map<OrderPtr, Verification> _verifications;
    std::queue<Action> _mainThreadTasksQueue;
};

}  // namespace MirelSDK
