/*
 * Maps a message to its schema name and a bare name to a new message, through protobuf's generated
 * descriptors.
 */
#include "sdk/protocol/message_types.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "platform/base/errors.h"

namespace MirelSDK::Protocol {

const std::string& NameOf(const Message& message) { return message.GetDescriptor()->name(); }

std::unique_ptr<Message> NewMessage(std::string_view name) {
    using namespace google::protobuf;
    // Packages are tried in this order and the first match wins: "SignInRequest" is found at once
    // as "account.SignInRequest".
    for (const std::string package : {"account.", "common.", "others.", "profile.", "purchase."}) {
        if (const auto* type = DescriptorPool::generated_pool()->FindMessageTypeByName(package + std::string(name))) {
            return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(type)->New());
        }
    }
    throw Mirel::Platform::ArgumentError(std::string(name) + " is not a wire message");
}

}  // namespace MirelSDK::Protocol
