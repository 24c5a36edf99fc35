#include "sandbox/server/game_server.h"

#include <boost/url/parse.hpp>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/clock.h"
#include "sandbox/server/game_api.h"

namespace Mirel::Sandbox {

using namespace Platform;
using Delivery = HttpAnswer::Delivery;

namespace {

constexpr std::string_view ContentRoot = "/content/";
constexpr int BadRequest = 400;
constexpr int NotFound = 404;
constexpr int InternalError = 500;

bool Selects(std::string_view selector, std::string_view request) { return request.starts_with(selector); }

HttpAnswer Suffer(const std::optional<Fault>& fault, const Delegate<HttpAnswer()>& serve) {
    if (!fault) return serve();
    if (fault->kind == Fault::Disconnect) return {.delivery = Delivery::Broken};
    if (fault->kind == Fault::Silence) return {.delivery = Delivery::Never};
    if (fault->kind == Fault::Status) return {.status = fault->status};

    HttpAnswer answer = serve();
    if (fault->kind == Fault::LoseAnswer) return {.delivery = Delivery::Broken};
    if (fault->kind == Fault::Repeat) return serve();
    if (fault->kind == Fault::CutBody) answer.delivery = Delivery::Cut;
    if (fault->kind == Fault::Alter) fault->alter(answer);
    return answer;
}

}  // namespace

GameServer::GameServer(ServerSettings settings, std::shared_ptr<const Clock> clock, std::filesystem::path dataFolder)
    : _settings(std::move(settings)),
      _clock(std::move(clock)),
      _clockOrigin(_clock->UtcNow().time_since_epoch() - _clock->Elapsed()),
      _players(std::move(dataFolder)) {
    if (_settings.apiSecret.empty()) throw ArgumentError("The server needs an API secret");
}

HttpAnswer GameServer::Handle(const HttpCall& call) {
    const std::scoped_lock lock(_mutex);
    try {
        return call.method == HttpMethod::Get ? HandleContent(call) : HandleApi(call);
    } catch (const DataError& error) {
        return {.status = BadRequest, .body = error.what()};
    } catch (const std::exception& error) {
        return {.status = InternalError, .body = error.what()};
    }
}

HttpAnswer GameServer::HandleApi(const HttpCall& call) {
    const ApiRequest request = OpenRequest(call, _settings.apiSecret);
    ++_arrivals[request.name].count;
    _arrivals[request.name].last = request.message;

    const auto fault = TakeFault(request.name);
    return Suffer(fault, [&] {
        const ApiReply reply = fault && fault->kind == Fault::Code
                                   ? ApiReply{fault->code, fault->response}
                                   : GameApi(_settings, _players, request, Now()).Answer();
        return SealReply(reply, request, _settings.apiSecret);
    });
}

HttpAnswer GameServer::HandleContent(const HttpCall& call) {
    const auto url = boost::urls::parse_origin_form(call.target);
    if (!url) throw DataError("The path is malformed");
    const std::string path = url->path();
    if (!path.starts_with(ContentRoot)) return {.status = NotFound};
    ++_arrivals[path].count;

    return Suffer(TakeFault(path), [&]() -> HttpAnswer {
        const std::string name = path.substr(ContentRoot.size());
        if (_settings.contentFolder.empty() || !IsContainedPath(name)) return {.status = NotFound};
        const auto file = _settings.contentFolder / name;
        if (!std::filesystem::is_regular_file(file)) return {.status = NotFound};
        return {.body = ReadFile(file)};
    });
}

std::optional<Fault> GameServer::TakeFault(std::string_view request) {
    for (auto fault = _faults.begin(); fault != _faults.end(); ++fault) {
        if (fault->times == 0 || !Selects(fault->request, request)) continue;
        if (fault->skip > 0) {
            --fault->skip;
            continue;
        }
        const Fault taken = *fault;
        if (fault->times != Fault::Always && --fault->times == 0) _faults.erase(fault);
        return taken;
    }
    return std::nullopt;
}

uint64_t GameServer::Now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(_clockOrigin + _clock->Elapsed()).count();
}

void GameServer::Configure(const Callback<ServerSettings&>& change) {
    const std::scoped_lock lock(_mutex);
    change(_settings);
}

void GameServer::Inject(Fault fault) {
    const std::scoped_lock lock(_mutex);
    _faults.push_back(std::move(fault));
}

void GameServer::ClearFaults() {
    const std::scoped_lock lock(_mutex);
    _faults.clear();
}

std::vector<Player> GameServer::Players() {
    const std::scoped_lock lock(_mutex);
    std::vector<Player> players;
    for (const auto& [id, player] : _players.All()) players.push_back(player);
    return players;
}

void GameServer::EditPlayer(uint64_t id, const Callback<Player&>& change) {
    const std::scoped_lock lock(_mutex);
    const auto found = _players.All().find(id);
    if (found == _players.All().end()) throw ArgumentError(Format("There is no player {0}", id));
    change(found->second);
    _players.Save(found->second);
}

void GameServer::ExpireAccessTokens() {
    const std::scoped_lock lock(_mutex);
    for (auto& [id, player] : _players.All()) {
        for (Player::Session& session : player.sessions) session.accessExpiresAt = 0;
        _players.Save(player);
    }
}

int GameServer::Count(std::string_view request) const {
    const std::scoped_lock lock(_mutex);
    int count = 0;
    for (const auto& [name, arrivals] : _arrivals) count += Selects(request, name) ? arrivals.count : 0;
    return count;
}

std::shared_ptr<const MirelSDK::Protocol::Message> GameServer::LastMessage(const std::string& name) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _arrivals.find(name);
    return found == _arrivals.end() ? nullptr : found->second.last;
}

}  // namespace Mirel::Sandbox
