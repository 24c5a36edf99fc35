#pragma once

#include "sandbox/server/tls_server.h"
#include "tests/support/test_app.h"

namespace Mirel::Testing {

/// Puts libcurl, real TLS and a loopback socket between an app and the game server of its `network`, in this run and
/// in later ones. Make it before the app's first request; it kills the app when it goes.
class TlsLink {
public:
    explicit TlsLink(TestApp& app);
    TlsLink(const TlsLink&) = delete;
    TlsLink& operator=(const TlsLink&) = delete;
    ~TlsLink();

    /// Steps until `done` holds, at about the pace of real time, since that is what sockets run on. Answers false if
    /// it still does not after a minute.
    [[nodiscard]] bool RunUntil(const Platform::Delegate<bool()>& done);

    const Sandbox::TlsServer& Server() const { return _server; }

private:
    void Connect(Platform::Engine& engine) const;

    TestApp& _app;
    TemporaryFolder _folder;
    Sandbox::Certificate _certificate;
    Sandbox::TlsServer _server;
};

}  // namespace Mirel::Testing
