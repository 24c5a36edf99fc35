// The hub's start, its connection to the store, and the recovery. A purchase itself is in purchase_hub_buying.cpp.

#include "sdk/purchase/purchase_hub.h"

#include <fmt/ranges.h>

#include "sdk/core/utils_log.h"
#include "sdk/core/utils_timer.h"
#include "sdk/device/utils_device.h"
#include "sdk/events/events.h"
#include "sdk/purchase/main_thread_store_listener.h"
#include "sdk/purchase/order_process.h"

namespace MirelSDK {

namespace {

// Short name for the prefix that log lines here pass as argument {0}.
constexpr std::string_view TAG = PurchaseReport::TAG;
constexpr float ReconnectSeconds = 5;

// Logs one store product. The nine arguments stay the same for each type and only the pattern
// changes, so a placeholder added to one pattern needs its argument in the shared call below.
void LogProduct(size_t index, const Product& product) {
    const auto& [id, storeSpecificId, type] = product.definition;
    const ProductMetadata& metadata = product.metadata;
    const std::string_view pattern =
        type == ProductType::Consumable      ? "{0}可消费商品可用{1} : {2}|{3}|{4}|是否已购买:{5}|{6}|{7}|{8}"
        : type == ProductType::NonConsumable ? "{0}不可消费商品可用{1} : {2}|{3}|{4}|是否已购买:{5}|{6}|{7}|{8}"
                                             : "{0}订阅商品可用{1} : {2}|{3}|{4}|是否已购买:{5}|{6}|{7}|{8}";
    UtilsLog::L(pattern, TAG, index, metadata.localizedTitle, storeSpecificId, id, product.HasReceipt(),
                metadata.localizedPriceString, metadata.localizedDescription, metadata.isoCurrencyCode);
}

// Turns a start failure into text for the report. A reason without a case falls through to the
// empty string, which OnInitializeFailed takes as nothing to report.
std::string Explain(InitializationFailureReason error) {
    switch (error) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "内购不可用！需要询问用户是否在设备设置中禁用了内购或未登录内购账号";
        case InitializationFailureReason::NoProductsAvailable:
            return "没有商品可用！开发者内购配置错误，请检查商品元数据配置";
        case InitializationFailureReason::AppNotKnown:
            return "App可能尚未上传到应用商店";
    }
    return "";
}

}  // namespace

// The process shares the order table and the actions with the hub, so both see the same orders and
// callbacks. Both are declared before _process in the class and therefore exist by the time it is
// built.
PurchaseHub::PurchaseHub() : _process(std::make_shared<OrderProcess>(_orders, _actions)) {}

std::shared_ptr<PurchaseHub> PurchaseHub::Create() {
    // The constructor is private, so make_shared cannot be used. The shared_ptr must own the hub
    // before shared_from_this or weak_from_this is called.
    std::shared_ptr<PurchaseHub> hub(new PurchaseHub);
    UtilsTimer::Instance().AddDelegate({hub.get(), &PurchaseHub::Update});
    UtilsTimer::Instance().AddDelegate({hub.get(), &PurchaseHub::TryToConnectStore}, ReconnectSeconds);
    hub->_orders->Load();
    return hub;
}

void PurchaseHub::Update(float) { _process->Update(); }

void PurchaseHub::Init(ProductIds consumableProductIdList, ProductIds nonConsumableProductIdList,
                       ProductIds subProductIdList) {
    if (IsInitialized()) return;
    // An absent list keeps the earlier one, while a list that is present but empty replaces it and
    // removes that type's products.
    if (consumableProductIdList) _productIds[ProductType::Consumable] = std::move(*consumableProductIdList);
    if (nonConsumableProductIdList) _productIds[ProductType::NonConsumable] = std::move(*nonConsumableProductIdList);
    if (subProductIdList) _productIds[ProductType::Subscription] = std::move(*subProductIdList);
    _initCalled = true;
    InitPrivate();
}

// The store starts once, so it must not start before the game has named its products.
void PurchaseHub::TryToConnectStore(float) {
    // Only the retry checks the network; the first attempt, made by Init, goes out without that
    // check.
    if (!_initCalled || IsInitialized() || !UtilsDevice::IsNetworkAvailable()) return;
    UtilsLog::L("[PurchaseHub]每5秒尝试重连内购商店");
    InitPrivate();
}

void PurchaseHub::InitPrivate() {
    // One attempt at a time: a timer tick or a second Init during an attempt ends here, until the
    // store's answer clears the flag.
    if (_isInitializing) return;
    std::vector<ProductDefinition> products;
    for (const auto& [type, ids] : _productIds) {
        // The same id serves as the game's id and the store's.
        for (const std::string& id : ids) products.push_back({id, id, type});
    }
    // The listener gets only a weak reference, so it does not keep the hub alive.
    Engine::Current().Require<Store>().Initialize(std::move(products),
                                                  std::make_shared<MainThreadStoreListener>(weak_from_this()));
    _isInitializing = true;
}

void PurchaseHub::OnInitialized() {
    _isInitializing = false;
    hasFetchedStorePrice = true;
    // Setting this pointer is what makes IsInitialized true, so it comes before the event, whose
    // handlers may then query products or start a recovery.
    _store = &Engine::Current().Require<Store>();
    const std::vector<ProductPtr> products = _store->Products();
    // The logged index counts unavailable products too: if only products 0 and 2 can be bought,
    // the log shows 0 and 2.
    for (size_t i = 0; i < products.size(); ++i) {
        if (products[i]->availableToPurchase) LogProduct(i, *products[i]);
    }
    UtilsEvent::Send(EventIAPInitialized());
}

void PurchaseHub::OnInitializeFailed(InitializationFailureReason error) {
    // Cleared first, so that the next timer tick can try again.
    _isInitializing = false;
    const std::string reason = Explain(error);
    if (!reason.empty()) PurchaseReport::Error(PurchaseStep::Init, PurchaseReport::Unspecified, reason);
}

std::vector<ProductPtr> PurchaseHub::GetAllProductInfo() const {
    return _store ? _store->Products() : std::vector<ProductPtr>();
}

std::optional<PurchaseFailureDescription> PurchaseHub::LastPurchaseFailureDescription() const {
    return _store ? _store->LastPurchaseFailureDescription() : std::nullopt;
}

std::string PurchaseHub::GetUserData(const std::string& productId) const {
    const OrderPtr order = _orders->Find(productId);
    return order ? order->UserData : "";
}

void PurchaseHub::TryVerifyUnfinishedOrdersAgain(PurchaseAction cb, Action onFinish,
                                                 const std::string& checkProductId) {
    // The callbacks run below may drop the last outside reference to the hub, which is still used
    // after them.
    const auto keepAlive = shared_from_this();
    UtilsLog::L("[PurchaseHub]尝试开始补单");
    if (!IsInitialized()) {
        UtilsLog::W("[PurchaseHub]补单失败，尚未初始化成功");
        return CallOnce(onFinish);
    }

    std::vector<OrderPtr> orders = _orders->All();
    std::vector<std::string> ids;
    for (const OrderPtr& order : orders) ids.push_back(order->ProductId);
    UtilsLog::L("{0}尝试开始补单，补单序列:{1}", TAG, fmt::to_string(fmt::join(ids, ",")));
    // Filters the local list only; an order dropped here stays in the table. Without a live cb, an
    // order needs an action of its own product or the default, or nobody could deliver it.
    std::erase_if(orders, [&](const OrderPtr& order) {
        const bool wanted = checkProductId.empty() || checkProductId == order->ProductId;
        const bool deliverable = cb.IsLive() || _actions->Has(order->ProductId);
        return !wanted || !deliverable || !order->IsPaid() || order->Status == PurchaseStatus::Rewarded;
    });

    // Counts down from the number of orders left by the filter: with two, the first answer leaves
    // 1 and the second reaches 0 and calls onFinish.
    const Action onAnswered = [waiting = orders.size(), onFinish]() mutable {
        if (--waiting == 0) CallOnce(onFinish);
    };
    for (const OrderPtr& order : orders) {
        UtilsLog::L("[PurchaseHub]尝试丢单验证,productId=" + order->ProductId);
        _process->VerifyUnfinishedOrder(order, cb, onAnswered);
    }
    // With no orders nothing would count down, so the caller is answered here.
    if (orders.empty()) CallOnce(onFinish);

    UtilsLog::L("[PurchaseHub]尝试移除已经奖励过的订单");
    // Covers the delivered orders that the filter skipped, whatever checkProductId says.
    _process->TryFinishAllRewardedOrders();
}

}  // namespace MirelSDK
