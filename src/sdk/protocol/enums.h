/*
 * Defines the protocol's enumerations with a fixed 32-bit type and describes each to
 * Boost.Describe, which makes the names of their values available to code. The description knows
 * only what its macro lists, so a new enumerator has to be added in both places.
 */
#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

// The schemas' enumerations under the names that code, logs and the envelope use. Each holds any number it is given.

namespace MirelSDK {
namespace Protocol {

/// The result of a server call.
enum class ErrorCode : int32_t {
    // The numbers have gaps, so each is written out. Without its own, `ApiNotExistsError` would
    // follow on as 3 instead of 4.
    Success = 0,
    UnknownError = 1,
    ParameterError = 2,
    ApiNotExistsError = 4,
    NetworkError = 5,
    HttpError = 6,
    HttpTimeoutError = 7,
    NotExistsError = 9,
    DbError = 10,
    TokenExpireError = 16,
    RefreshTokenExpireError = 17,
    FacebookIsLinkedError = 19,
    AppleIdIsLinkedError = 20,
    FacebookAuthError = 21,
    AppleIdAuthError = 22,
    SigninOtherDeviceError = 25,
    SigninFbError = 26,
    SigninAppleError = 27,
    SigninDeviceError = 28,
    // `ProfileSync` acts on this code and the next two: it creates the server's copy, looks into
    // the conflict, or demands an app update.
    DataNotExistsError = 49,
    DataConflictError = 50,
    DataClientVersionError = 51,
    OrderNotExistsError = 64,
    OrderFinishedError = 65,
    OrderVerifyError = 66,
    OrderNotVerifiedError = 67,
    OrderGetError = 68,
    OrderFinishError = 69,
    OrderCheckError = 70,
    RewardAlreadyClaimedError = 90,
    DbConflictError = 100,
};
// An enumerator left out here still compiles, but a lookup through the description does not find
// it.
BOOST_DESCRIBE_ENUM(ErrorCode, Success, UnknownError, ParameterError, ApiNotExistsError, NetworkError, HttpError,
                    HttpTimeoutError, NotExistsError, DbError, TokenExpireError, RefreshTokenExpireError,
                    FacebookIsLinkedError, AppleIdIsLinkedError, FacebookAuthError, AppleIdAuthError,
                    SigninOtherDeviceError, SigninFbError, SigninAppleError, SigninDeviceError, DataNotExistsError,
                    DataConflictError, DataClientVersionError, OrderNotExistsError, OrderFinishedError,
                    OrderVerifyError, OrderNotVerifiedError, OrderGetError, OrderFinishError, OrderCheckError,
                    RewardAlreadyClaimedError, DbConflictError)

enum class Platform : int32_t { Ios = 0, Google = 3, Editor = 5 };
BOOST_DESCRIBE_ENUM(Platform, Ios, Google, Editor)

enum class PurchaseType : int32_t { Consumable, NonConsumable, Subscription };
// These values count from 0 in the order written, so `Subscription` is 2. Inserting or reordering
// one would change the numbers of those after it.
BOOST_DESCRIBE_ENUM(PurchaseType, Consumable, NonConsumable, Subscription)

enum class OrderStatus : int32_t { PrepareOrder, VerifiedOrder, FinishedOrder };
// Numbered by position as well, from `PrepareOrder` at 0 to `FinishedOrder` at 2, so a new status
// belongs at the end.
BOOST_DESCRIBE_ENUM(OrderStatus, PrepareOrder, VerifiedOrder, FinishedOrder)

}  // namespace Protocol

using Protocol::ErrorCode;

}  // namespace MirelSDK
