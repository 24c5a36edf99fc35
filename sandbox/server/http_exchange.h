#pragma once

#include <string>

#include "platform/net/https_transfer.h"

namespace Mirel::Sandbox {

/// A request as the server sees it, with or without a socket in between.
struct HttpCall {
    Platform::HttpMethod method = Platform::HttpMethod::Post;
    std::string target;  ///< The URL from its path on, still percent-encoded.
    Platform::HttpHeaders headers;
    Platform::Bytes body;
};

struct HttpAnswer {
    enum class Delivery {
        Whole,
        Cut,     ///< The connection breaks half-way through the body.
        Broken,  ///< The connection breaks, and the client learns nothing.
        Never,   ///< The connection stays open and silent.
    };

    int status = 200;
    Platform::HttpHeaders headers;
    Platform::Bytes body;
    Delivery delivery = Delivery::Whole;
};

}  // namespace Mirel::Sandbox
