/*
 * Declares the protobuf classes in their own package namespaces, then brings each into
 * `MirelSDK::Protocol` by a using-declaration, so both spellings are one type. The classes stay
 * incomplete here: a header may name them by reference or pointer, but creating one, calling its
 * members or destroying it through a `unique_ptr` needs the full definition. A class must be
 * declared above its using-declaration, and two packages cannot both bring in the same name.
 */
#pragma once

// The names of the wire messages, for headers that only pass them on. "sdk/protocol/messages.h" defines them.

namespace google::protobuf {
// The inheritance is not visible from here, so converting a `SignInRequest&` to `Message&` needs
// the generated header.
class Message;
}

namespace account {
class SignInRequest;
class SignInResponse;
class LinkFBRequest;
class LinkFBResponse;
class LinkAppleRequest;
class LinkAppleResponse;
}  // namespace account

namespace common {
class RegionInfo;
class ConfigData;
class RewardItem;
}  // namespace common

namespace others {
class TickRequest;
class TickResponse;
class LoadConfigRequest;
class LoadConfigResponse;
}  // namespace others

namespace profile {
class UserData;
class GetUserDataRequest;
class GetUserDataResponse;
class CreateUserDataRequest;
class CreateUserDataResponse;
class UpdateUserDataRequest;
class UpdateUserDataResponse;
}  // namespace profile

namespace purchase {
// The namespace must match the schema's package, or this would declare a different class.
class PurchaseOrder;
class PrepareOrderRequest;
class PrepareOrderResponse;
class VerifyOrderRequest;
class VerifyOrderResponse;
class FinishOrderRequest;
class FinishOrderResponse;
class LoadOrdersRequest;
class LoadOrdersResponse;
}  // namespace purchase

namespace MirelSDK::Protocol {

using google::protobuf::Message;

using account::LinkAppleRequest;
using account::LinkAppleResponse;
using account::LinkFBRequest;
using account::LinkFBResponse;
using account::SignInRequest;
using account::SignInResponse;

using common::ConfigData;
using common::RegionInfo;
using common::RewardItem;

using others::LoadConfigRequest;
using others::LoadConfigResponse;
using others::TickRequest;
using others::TickResponse;

using profile::CreateUserDataRequest;
using profile::CreateUserDataResponse;
using profile::GetUserDataRequest;
using profile::GetUserDataResponse;
using profile::UpdateUserDataRequest;
using profile::UpdateUserDataResponse;
using profile::UserData;

using purchase::FinishOrderRequest;
using purchase::FinishOrderResponse;
using purchase::LoadOrdersRequest;
using purchase::LoadOrdersResponse;
using purchase::PrepareOrderRequest;
using purchase::PrepareOrderResponse;
using purchase::PurchaseOrder;
using purchase::VerifyOrderRequest;
using purchase::VerifyOrderResponse;

}  // namespace MirelSDK::Protocol
