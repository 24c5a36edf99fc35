#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/base/delegate.h"
#include "sandbox/server/certificate.h"
#include "sandbox/server/http_exchange.h"

namespace Mirel::Sandbox {

/// HTTPS on the loopback interface, from construction to destruction:
///
///     const TlsServer tls({&gameServer, &GameServer::Handle}, certificate);
class TlsServer {
public:
    /// Called on the server's own threads, several at once.
    using Handler = Platform::Delegate<HttpAnswer(const HttpCall&)>;

    /// How long a connection may take over its handshake and a whole request, or from an answer to its next whole
    /// request, before it is dropped, so that a few clients that trickle their bytes cannot hold every thread.
    static constexpr std::chrono::milliseconds SlowestRequest = std::chrono::seconds(10);

    /// Port 0 takes any that is free. Throws `IoError` when the port cannot be had.
    TlsServer(Handler handler, const Certificate& certificate, int port = 0,
              std::chrono::milliseconds slowestRequest = SlowestRequest);
    ~TlsServer();

    int Port() const;
    /// "https://127.0.0.1:port", with no slash at the end.
    std::string Url() const;

    /// How many connections clients have opened.
    int ConnectionCount() const;

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

}  // namespace Mirel::Sandbox
