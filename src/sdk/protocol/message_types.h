#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/protocol/messages_fwd.h"

// Wire messages by name. A name has no package in it: "SignInRequest". Any thread.

namespace MirelSDK::Protocol {

const std::string& NameOf(const Message& message);

/// An empty message of that type. Throws `ArgumentError` when the schemas have none.
std::unique_ptr<Message> NewMessage(std::string_view name);

}  // namespace MirelSDK::Protocol
