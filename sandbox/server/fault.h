#pragma once

#include <string>

#include "sandbox/server/http_exchange.h"
#include "sdk/protocol/enums.h"

namespace Mirel::Sandbox {

/// Something that goes wrong with some of the requests to come:
///
///     server.Inject({.request = "UpdateUserDataRequest", .kind = Fault::LoseAnswer});
///     server.Inject({.request = "TickRequest", .kind = Fault::Code, .code = ErrorCode::TokenExpireError});
struct Fault {
    enum Kind {
        // The request has no effect.
        Disconnect,  ///< The connection breaks.
        Silence,     ///< Nothing ever comes back.
        Status,      ///< The answer is the HTTP `status` alone.
        Code,        ///< The envelope holds `code` (`Success` will do) and `response`.

        // The request has its effect.
        LoseAnswer,  ///< Then the connection breaks.
        CutBody,     ///< Then the connection breaks half-way through the answer's body.
        Repeat,      ///< It arrives twice, and the client gets the second answer.
        Alter,       ///< Then `alter` changes the answer.
    };
    static constexpr int Always = -1;

    /// The name of a request's message, or the beginning of a path below "/content/". Empty for any request.
    std::string request;
    Kind kind = Disconnect;
    int skip = 0;  ///< How many matching requests go well first.
    int times = 1;

    int status = 500;
    MirelSDK::ErrorCode code = MirelSDK::ErrorCode::UnknownError;
    Platform::Bytes response;  ///< A serialised message.
    Platform::Callback<HttpAnswer&> alter;
};

}  // namespace Mirel::Sandbox
