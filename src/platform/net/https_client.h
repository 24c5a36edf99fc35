#pragma once

#include <memory>
#include <string>

#include "platform/net/https_transfer.h"

namespace Mirel::Platform {

/// The way to the network, as the host provides it. It verifies every server, follows no redirect and never blocks.
///
///     const auto transfer = HttpsClient::Current().Start({.url = url, .stallSeconds = 30});
///     co_await Until([&] { return transfer->IsDone(); });
///
/// Main thread only; sinks are called there too, in the frame's completions.
class HttpsClient {
public:
    virtual ~HttpsClient() = default;

    /// The host's client, which from the first call on is polled every frame.
    static HttpsClient& Current();

    /// Begins a transfer and returns at once. Throws `ArgumentError` for a header with a line break or a NUL in it;
    /// every other failure is the transfer's to tell.
    std::shared_ptr<HttpsTransfer> Start(HttpsRequest request);

    /// Sent with every later request that names no user agent of its own.
    void SetUserAgent(std::string userAgent) { _userAgent = std::move(userAgent); }
    const std::string& UserAgent() const { return _userAgent; }

    /// Moves the transfers on as far as they go without waiting.
    virtual void Poll() = 0;

protected:
    /// Takes a transfer on, and gives it up once it is done or nobody holds it. A sink may cause this call.
    virtual void Add(std::weak_ptr<HttpsTransfer> transfer) = 0;

private:
    std::string _userAgent;
};

}  // namespace Mirel::Platform
