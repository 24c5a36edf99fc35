/*
 * Routes an opened request to its handler and holds the handlers for ticks, configuration and
 * player profiles. `Answer` first resolves the access token where the API asks for one, which sets
 * `_player`, then calls `Run` for the message's types. Profile handlers rely on `_player` and
 * compare versions, so that a client cannot overwrite a profile it has not seen.
 */
#include "sandbox/server/game_api.h"

#include "sdk/protocol/api_setting.h"
#include "sdk/protocol/messages.h"

namespace Mirel::Sandbox {

using namespace MirelSDK::Protocol;
using enum ErrorCode;

// The response is serialised whatever the code, since some refusals carry data, such as the held
// profile on a conflict. A message of another type makes the cast throw `std::bad_cast`.
template <class Request, class Response, ErrorCode (GameApi::*Handler)(const Request&, Response&)>
ApiReply GameApi::Run() {
    Response response;
    const ErrorCode code = (this->*Handler)(dynamic_cast<const Request&>(*_request.message), response);
    return {code, response.SerializeAsString()};
}

ApiReply GameApi::Answer() {
// `MIREL_ROUTE(Tick)` pairs "TickRequest" with `Run<TickRequest, TickResponse, &GameApi::Tick>`,
// so the message types and the handler must share one stem.
#define MIREL_ROUTE(Stem) {#Stem "Request", &GameApi::Run<Stem##Request, Stem##Response, &GameApi::Stem>}
    static const std::map<std::string, ApiReply (GameApi::*)()> routes{
        MIREL_ROUTE(SignIn),       MIREL_ROUTE(LinkFB),      MIREL_ROUTE(LinkApple),      MIREL_ROUTE(Tick),
        MIREL_ROUTE(LoadConfig),   MIREL_ROUTE(GetUserData), MIREL_ROUTE(CreateUserData), MIREL_ROUTE(UpdateUserData),
        MIREL_ROUTE(PrepareOrder), MIREL_ROUTE(VerifyOrder), MIREL_ROUTE(FinishOrder),    MIREL_ROUTE(LoadOrders),
    };
#undef MIREL_ROUTE

    // Has to run before the handler, which uses `_player` without a null check.
    if (!MirelSDK::APISetting::APIElements().at(_request.name).noAuth) {
        const ErrorCode code = ResumeSession(_request.accessToken, &Player::Session::accessHash,
                                             &Player::Session::accessExpiresAt, TokenExpireError);
        if (code != Success) return {code};
    }
    return (this->*routes.at(_request.name))();
}

ErrorCode GameApi::Tick(const TickRequest&, TickResponse& response) {
    response.set_server_ts(_now);
    return Success;
}

ErrorCode GameApi::LoadConfig(const LoadConfigRequest& request, LoadConfigResponse& response) {
    const auto found = _settings.config.find(request.config_key());
    if (found == _settings.config.end()) return NotExistsError;
    response.mutable_config()->set_config_str(found->second);
    return Success;
}

// An outdated client is turned away before anything else is looked at. With version 7 held and
// `previousVersion` 5, it fills in the held profile and returns `DataConflictError`; with 7 it
// returns `Success` and leaves the response empty, as the client is up to date.
template <class Response>
ErrorCode GameApi::CheckProfile(uint64_t previousVersion, Response& response) const {
    if (_request.versionCode < _settings.minimumVersionCode) return DataClientVersionError;
    if (!_player->profile) return DataNotExistsError;
    const Player::Profile& held = *_player->profile;
    if (held.version == previousVersion) return Success;

    UserData& data = *response.mutable_user_data();
    data.set_detail_data(held.document);
    data.set_remote_version(held.version);
    data.set_is_force(held.isForce);
    return DataConflictError;
}

// The new version is the one the client sent; the server does not count it up itself.
void GameApi::StoreProfile(const UserData& data) {
    _player->profile = {data.detail_data(), data.remote_version()};
    _players.Save(*_player);
}

ErrorCode GameApi::GetUserData(const GetUserDataRequest& request, GetUserDataResponse& response) {
    return CheckProfile(request.previous_version(), response);
}

ErrorCode GameApi::CreateUserData(const CreateUserDataRequest& request, CreateUserDataResponse&) {
    if (request.user_data().detail_data().empty()) return ParameterError;
    // Creating never replaces a profile, and this conflict, unlike that of `CheckProfile`, carries
    // no data.
    if (_player->profile) return DataConflictError;
    StoreProfile(request.user_data());
    return Success;
}

ErrorCode GameApi::UpdateUserData(const UpdateUserDataRequest& request, UpdateUserDataResponse& response) {
    if (request.user_data().detail_data().empty()) return ParameterError;
    // `Success` here means that the change was based on the version held now. Otherwise the
    // response already contains what the client needs to catch up.
    if (const ErrorCode code = CheckProfile(request.previous_version(), response); code != Success) return code;
    StoreProfile(request.user_data());
    response.mutable_user_data()->set_remote_version(_player->profile->version);
    return Success;
}

}  // namespace Mirel::Sandbox
