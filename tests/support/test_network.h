#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <optional>

#include "platform/engine/clock.h"
#include "platform/net/https_client.h"
#include "sandbox/server/game_server.h"

namespace Mirel::Testing {

/// One device's network, with no socket in it: requests to `Origin` go straight to `server`, on the engine's clock.
///
/// A request reaches the server at the first poll after it starts, and the answer comes back at a later one, so an app
/// can be killed in between. Two devices meet on one server by `second.network->server = first.network->server`.
class TestNetwork final : public Platform::HttpsClient {
public:
    static constexpr std::string_view Origin = "https://game.test";

    explicit TestNetwork(std::shared_ptr<Sandbox::GameServer> gameServer) : server(std::move(gameServer)) {}

    void Poll() override;

    std::shared_ptr<Sandbox::GameServer> server;
    double latencySeconds = 0;  ///< From a request's arrival to the beginning of its answer.
    double bytesPerSecond = 0;  ///< How fast a body comes down; 0 for all at once.

private:
    struct Flight {
        std::weak_ptr<Platform::HttpsTransfer> transfer;
        double startedAt = 0;
        double lastHeardAt = 0;
        double answerAt = 0;
        std::optional<Sandbox::HttpAnswer> answer;
    };

    void Add(std::weak_ptr<Platform::HttpsTransfer> transfer) override;
    void Advance(Flight& flight, Platform::HttpsTransfer& transfer) const;
    void Deliver(Flight& flight, Platform::HttpsTransfer& transfer) const;

    std::list<Flight> _flights;
};

}  // namespace Mirel::Testing
