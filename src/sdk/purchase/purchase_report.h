#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "platform/packages/product.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Where a purchase stands. Analytics gets the name.
enum class PurchaseStep {
    Init,
    BeginPurchase,
    Purchase,
    Purchased,
    PrepareOrder,
    BeginVerifyOrder,
    VerifyOrder,
    FinishOrder,
    Other,
    Deferred,
    Compensate,
};
BOOST_DESCRIBE_ENUM(PurchaseStep, Init, BeginPurchase, Purchase, Purchased, PrepareOrder, BeginVerifyOrder, VerifyOrder,
                    FinishOrder, Other, Deferred, Compensate)

/// The client's own codes. They are negative, to stand apart from the server's in the same reports.
enum class IAPLocalErrorCode : int32_t {
    OrderMiss = -10,
    LogicError = -11,
    CallbackMiss = -100,
    OwnedForceRemove = -101,
    ReadUnfinishedOrder = -102,
    SaveUnfinishedOrder = -103,
    FinishOrderFailed = -104,
    OrderDiff = -10000,
    OwnedRewarded = -10001,
    PurchaseError = -10002,
    Deferred = -10003,
    LaunchFailed = -10004,
};

/// Tells analytics, and the log, of each step and each failure of a purchase.
class PurchaseReport {
public:
    static constexpr std::string_view TAG = "[PurchaseHub]";
    /// The code of a failure that has none of its own.
    static constexpr int32_t Unspecified = -1;

    static void Step(PurchaseStep step, int32_t subStep, const std::string& productId,
                     const std::string& transactionId = "");

    /// The store has taken the player's money.
    static void Paid(const Product& product);

    /// `code` is an `IAPLocalErrorCode`, the server's `ErrorCode` or `Unspecified`; `storeCode` is the store's own.
    template <class Code>
    static void Error(PurchaseStep step, Code code, const std::string& reason, const std::string& productId = "",
                      const std::string& storeCode = "") {
        SendError(step, static_cast<int32_t>(code), reason, productId, storeCode);
    }

private:
    static void SendError(PurchaseStep step, int32_t code, const std::string& reason, const std::string& productId,
                          const std::string& storeCode);
};

}  // namespace MirelSDK
