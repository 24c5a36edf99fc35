#include <algorithm>

#include "platform/base/format.h"
#include "sandbox/server/game_api.h"
#include "sdk/protocol/messages.h"

namespace Mirel::Sandbox {

using namespace MirelSDK::Protocol;
using enum ErrorCode;

Player::Order* GameApi::FindOrder(const std::string& id) const {
    const auto found = std::ranges::find(_player->orders, id, &Player::Order::id);
    return found == _player->orders.end() ? nullptr : &*found;
}

bool GameApi::IsSpent(const std::string& transactionId) const {
    return std::ranges::any_of(_players.All(), [&](const auto& entry) {
        return std::ranges::count(entry.second.orders, transactionId, &Player::Order::transactionId) > 0;
    });
}

std::string GameApi::NameOf(const std::string& transactionId) const {
    return _settings.ownTransactionIds && !transactionId.empty() ? "server." + transactionId : transactionId;
}

void GameApi::Describe(const Player::Order& order, PurchaseOrder& into) const {
    into.set_order_id(order.id);
    into.set_product_id(order.productId);
    into.set_player_id(_player->id);
    into.set_platform_type(common::GOOGLE);
    into.set_transaction_id(NameOf(order.transactionId));
    into.set_is_test_order(_settings.testOrders);
    into.set_price(order.price);
    into.set_purchase_type(ToWire(order.type));
    into.set_status(ToWire(order.status));
}

ErrorCode GameApi::PrepareOrder(const PrepareOrderRequest& request, PrepareOrderResponse& response) {
    if (request.product_id().empty()) return ParameterError;
    auto& orders = _player->orders;
    orders.push_back({.id = Mirel::Platform::Format("order-{0}-{1}", _player->id, orders.size() + 1),
                      .productId = request.product_id(),
                      .price = request.price(),
                      .type = static_cast<PurchaseType>(request.purchase_type())});
    _players.Save(*_player);
    Describe(orders.back(), *response.mutable_order());
    return Success;
}

ErrorCode GameApi::VerifyOrder(const VerifyOrderRequest& request, VerifyOrderResponse& response) {
    Player::Order* const order = FindOrder(request.order_id());
    if (!order) return OrderNotExistsError;
    if (order->status == OrderStatus::FinishedOrder) return OrderFinishedError;
    if (request.receipt().empty() || request.transaction_id().empty()) return OrderVerifyError;

    // A client may name the payment by the server's name for it.
    const bool repeated =
        order->transactionId == request.transaction_id() || NameOf(order->transactionId) == request.transaction_id();
    if (!repeated) {
        if (order->status == OrderStatus::VerifiedOrder || IsSpent(request.transaction_id())) return OrderVerifyError;
        order->transactionId = request.transaction_id();
        order->status = OrderStatus::VerifiedOrder;
        _players.Save(*_player);
    }
    Describe(*order, *response.mutable_order());
    response.mutable_order()->set_is_repeated(repeated);
    return Success;
}

ErrorCode GameApi::FinishOrder(const FinishOrderRequest& request, FinishOrderResponse& response) {
    Player::Order* const order = FindOrder(request.order_id());
    if (!order) return OrderNotExistsError;
    if (order->status == OrderStatus::PrepareOrder) return OrderNotVerifiedError;
    if (order->status == OrderStatus::FinishedOrder) return OrderFinishedError;
    order->status = OrderStatus::FinishedOrder;
    _players.Save(*_player);
    Describe(*order, *response.mutable_order());
    return Success;
}

ErrorCode GameApi::LoadOrders(const LoadOrdersRequest&, LoadOrdersResponse& response) {
    for (const Player::Order& order : _player->orders) {
        if (order.status != OrderStatus::FinishedOrder) Describe(order, *response.add_orders());
    }
    return Success;
}

}  // namespace Mirel::Sandbox
