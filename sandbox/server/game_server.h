#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/type_name.h"
#include "sandbox/server/envelope.h"
#include "sandbox/server/fault.h"
#include "sandbox/server/player_store.h"
#include "sandbox/server/server_settings.h"

namespace Mirel::Platform {
class Clock;
}

namespace Mirel::Sandbox {

/// A small game server and content server in one, without a socket: `TlsServer` gives it one.
///
/// Any thread may call it. The callbacks it is given run under its lock, and must not call it.
class GameServer {
public:
    /// Players are kept in `dataFolder` from one server to the next, or only in memory when there is none. The date is
    /// read from the clock once and then follows its elapsed time. Throws `ArgumentError` without a secret.
    GameServer(ServerSettings settings, std::shared_ptr<const Platform::Clock> clock,
               std::filesystem::path dataFolder = {});

    HttpAnswer Handle(const HttpCall& call);

    void Configure(const Platform::Callback<ServerSettings&>& change);

    /// Of the faults that match a request, the one injected first and not yet used up applies.
    void Inject(Fault fault);
    void ClearFaults();

    /// A copy of every player, oldest first.
    std::vector<Player> Players();
    /// What an operator does behind the player's back. Throws `ArgumentError` when there is no such player.
    void EditPlayer(uint64_t id, const Platform::Callback<Player&>& change);
    /// Expires every access token given out so far; the refresh tokens stay good.
    void ExpireAccessTokens();

    /// How many requests have arrived, failed ones included. `request` selects as `Fault::request` does.
    int Count(std::string_view request = "") const;

    /// The latest request of that type, or null.
    template <class Request>
    std::shared_ptr<const Request> Last() const {
        return std::dynamic_pointer_cast<const Request>(LastMessage(Platform::SimpleTypeName(typeid(Request))));
    }

private:
    struct Arrivals {
        int count = 0;
        std::shared_ptr<const MirelSDK::Protocol::Message> last;
    };

    HttpAnswer HandleApi(const HttpCall& call);
    HttpAnswer HandleContent(const HttpCall& call);
    std::optional<Fault> TakeFault(std::string_view request);
    std::shared_ptr<const MirelSDK::Protocol::Message> LastMessage(const std::string& name) const;
    uint64_t Now() const;

    mutable std::mutex _mutex;
    ServerSettings _settings;
    std::shared_ptr<const Platform::Clock> _clock;
    std::chrono::nanoseconds _clockOrigin;
    PlayerStore _players;
    std::vector<Fault> _faults;
    std::map<std::string, Arrivals> _arrivals;
};

}  // namespace Mirel::Sandbox
