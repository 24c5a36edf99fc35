#pragma once

#include "proto/account.pb.h"
#include "proto/common.pb.h"
#include "proto/others.pb.h"
#include "proto/profile.pb.h"
#include "proto/purchase.pb.h"
#include "sdk/protocol/enums.h"
#include "sdk/protocol/messages_fwd.h"

// The wire messages: protoc's own classes, gathered in `MirelSDK::Protocol`. A heavy header, best kept to sources.

namespace MirelSDK::Protocol {

/// An enumerator as the messages' accessors take and give it.
constexpr common::Platform ToWire(Platform value) { return static_cast<common::Platform>(value); }
constexpr purchase::PurchaseType ToWire(PurchaseType value) { return static_cast<purchase::PurchaseType>(value); }
constexpr purchase::OrderStatus ToWire(OrderStatus value) { return static_cast<purchase::OrderStatus>(value); }

}  // namespace MirelSDK::Protocol
