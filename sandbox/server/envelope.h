#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sandbox/server/http_exchange.h"
#include "sdk/protocol/enums.h"
#include "sdk/protocol/messages_fwd.h"

namespace Mirel::Sandbox {

/// A request with its envelope opened.
struct ApiRequest {
    std::string name;  ///< Of its message: "SignInRequest".
    std::shared_ptr<const MirelSDK::Protocol::Message> message;
    int32_t versionCode = 0;
    std::string accessToken;
    std::string deviceId;
    Platform::Bytes bodyKey;
};

/// An answer before it is sealed.
struct ApiReply {
    MirelSDK::ErrorCode code = MirelSDK::ErrorCode::Success;
    Platform::Bytes response;  ///< The serialised message.
};

/// The server's half of `MessageHelper`. Opening throws `DataError` for whatever a client with this secret would not
/// have sent.
ApiRequest OpenRequest(const HttpCall& call, std::string_view secret);
HttpAnswer SealReply(const ApiReply& reply, const ApiRequest& request, std::string_view secret);

}  // namespace Mirel::Sandbox
