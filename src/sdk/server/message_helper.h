#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/text.h"
#include "sdk/core/prelude.h"
#include "sdk/protocol/enums.h"
#include "sdk/protocol/messages_fwd.h"

namespace MirelSDK {

/// An opened answer. The message is there whatever the code. The text is UTF-8: U+FFFD stands for what was not.
struct ResponseInfo {
    Protocol::ErrorCode ErrorCode = Protocol::ErrorCode::UnknownError;
    std::string ErrorMessage = "Unknown";
    std::shared_ptr<const Protocol::Message> Message;
};

/// The envelope of one request and of its answer. Main thread only.
///
/// A control text travels in the HTTP header "user-h", enciphered with the API secret and written in Base64:
///
///     request: p;verb;gzipped;1;platform;app version;version code;access token;device id;n
///     answer:  gzipped;code;message
///
/// Both bodies are enciphered with a key made of the secret and the first n characters of the request's header.
class MessageHelper {
public:
    static constexpr std::string_view HeaderName = "user-h";

    /// `serverBytes` is the key of the headers.
    explicit MessageHelper(Bytes serverBytes) : _serverSecretBytes(std::move(serverBytes)) {}

    /// Builds the header and the body key, and answers the enciphered body. Throws `ArgumentError` for a message that
    /// is not in the API table, or when the secret is empty.
    Bytes Serialize(const Protocol::Message& message);

    /// Opens the answer to the request last serialised. Without a header it reads as `UnknownError`. Throws
    /// `DataError` when the header or the body is malformed, and `StateError` before `Serialize`.
    ResponseInfo Deserialize(ByteView data, std::string_view header) const;

    /// Both are empty until `Serialize`.
    const std::string& EntryptedHeader() const { return _entrptedHeader; }
    const Bytes& MessageSecret() const { return _messageSecret; }

private:
    std::string _entrptedHeader;
    Bytes _messageSecret;
    Bytes _serverSecretBytes;
    std::string _requestTypeName;
};

}  // namespace MirelSDK
