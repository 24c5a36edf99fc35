#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/json.h"
#include "sdk/core/utils_event.h"
#include "sdk/protocol/enums.h"
#include "sdk/protocol/messages_fwd.h"

// The SDK's events that carry something the game server has said.

namespace Mirel::Platform {
struct Product;
}

namespace MirelSDK {

/// The server has refused a request. It is sent before that request's error callback runs.
struct EventServerError : IEvent {
    EventServerError(Protocol::ErrorCode errorCode, std::string errorMessage)
        : ErrorCode(errorCode), ErrorMessage(std::move(errorMessage)) {}

    Protocol::ErrorCode ErrorCode;
    std::string ErrorMessage;
};

/// The two copies of the profile differ, and the player must choose.
struct EventProfileConflict : IEvent {
    explicit EventProfileConflict(std::shared_ptr<const Protocol::UserData> serverProfile)
        : ServerProfile(std::move(serverProfile)) {}

    std::shared_ptr<const Protocol::UserData> ServerProfile;
};

/// How urgently the app should be updated, from least to most.
enum class NativeVersionStatus { Newest, Suggested, Force };
BOOST_DESCRIBE_ENUM(NativeVersionStatus, Newest, Suggested, Force)

/// The server has said what it thinks of this version of the app.
struct EventCheckUpdate : IEvent {
    enum class CheckUpdateEventType {
        CHECK_UPDATE_EVENT_TYPE_START,
        CHECK_UPDATE_EVENT_TYPE_FINISH,
        CHECK_UPDATE_EVENT_TYPE_FAILURE,
    };
    using enum CheckUpdateEventType;

    EventCheckUpdate(CheckUpdateEventType type, NativeVersionStatus result, std::optional<JsonNode> setting = {})
        : checkUpdateEventType(type), updateResult(result), param(std::move(setting)) {}

    CheckUpdateEventType checkUpdateEventType;
    NativeVersionStatus updateResult;
    std::optional<JsonNode> param;  ///< The remote setting that led to the result, if one did.
};

/// The server has verified a purchase.
struct EventIAPSuccess : IEvent {
    EventIAPSuccess(std::shared_ptr<const Mirel::Platform::Product> product,
                    std::shared_ptr<const Protocol::VerifyOrderResponse> response)
        : Product(std::move(product)), VerifyOrderResponse(std::move(response)) {}

    std::shared_ptr<const Mirel::Platform::Product> Product;
    std::shared_ptr<const Protocol::VerifyOrderResponse> VerifyOrderResponse;
};

/// A payment has been recorded in the profile. The amounts are US cents.
struct EventOnRevenueChange : IEvent {
    EventOnRevenueChange(uint64_t before, uint64_t added, uint64_t highest,
                         std::shared_ptr<const Mirel::Platform::Product> product,
                         std::shared_ptr<const Protocol::VerifyOrderResponse> response)
        : oldRevenue(before),
          addRevenue(added),
          highestRevenue(highest),
          Product(std::move(product)),
          VerifyOrderResponse(std::move(response)) {}

    uint64_t oldRevenue;
    uint64_t addRevenue;
    uint64_t highestRevenue;
    std::shared_ptr<const Mirel::Platform::Product> Product;
    std::shared_ptr<const Protocol::VerifyOrderResponse> VerifyOrderResponse;
};

}  // namespace MirelSDK
