#pragma once

#include "sandbox/server/envelope.h"
#include "sandbox/server/player_store.h"
#include "sandbox/server/server_settings.h"

namespace Mirel::Sandbox {

/// What the server does about one request.
///
/// There is no Facebook, Apple or store to ask. A provider's token is its account's id, up to a colon if it has one,
/// and any receipt is good whose transaction has paid for no other order.
class GameApi {
public:
    /// `now` is in Unix milliseconds.
    GameApi(const ServerSettings& settings, PlayerStore& players, const ApiRequest& request, uint64_t now)
        : _settings(settings), _players(players), _request(request), _now(now) {}

    /// What the request has changed is saved before this returns.
    ApiReply Answer();

private:
    using ErrorCode = MirelSDK::ErrorCode;

    template <class Request, class Response, ErrorCode (GameApi::*Handler)(const Request&, Response&)>
    ApiReply Run();

    ErrorCode ResumeSession(const std::string& token, std::string Player::Session::* hash,
                            uint64_t Player::Session::* expiresAt, ErrorCode whenExpired);
    ErrorCode Identify(const account::SignInRequest& request);
    ErrorCode IdentifyByAccount(std::string Player::* account, std::string_view token, ErrorCode whenRefused);
    ErrorCode Link(std::string Player::* account, std::string_view token, ErrorCode whenRefused, ErrorCode whenTaken);
    ErrorCode SignIn(const account::SignInRequest& request, account::SignInResponse& response);
    ErrorCode LinkFB(const account::LinkFBRequest& request, account::LinkFBResponse& response);
    ErrorCode LinkApple(const account::LinkAppleRequest& request, account::LinkAppleResponse& response);

    ErrorCode Tick(const others::TickRequest& request, others::TickResponse& response);
    ErrorCode LoadConfig(const others::LoadConfigRequest& request, others::LoadConfigResponse& response);

    template <class Response>
    ErrorCode CheckProfile(uint64_t previousVersion, Response& response) const;
    void StoreProfile(const profile::UserData& data);
    ErrorCode GetUserData(const profile::GetUserDataRequest& request, profile::GetUserDataResponse& response);
    ErrorCode CreateUserData(const profile::CreateUserDataRequest& request, profile::CreateUserDataResponse& response);
    ErrorCode UpdateUserData(const profile::UpdateUserDataRequest& request, profile::UpdateUserDataResponse& response);

    Player::Order* FindOrder(const std::string& id) const;
    bool IsSpent(const std::string& transactionId) const;
    /// The id by which the server names a store transaction to the client.
    std::string NameOf(const std::string& transactionId) const;
    void Describe(const Player::Order& order, purchase::PurchaseOrder& into) const;
    ErrorCode PrepareOrder(const purchase::PrepareOrderRequest& request, purchase::PrepareOrderResponse& response);
    ErrorCode VerifyOrder(const purchase::VerifyOrderRequest& request, purchase::VerifyOrderResponse& response);
    ErrorCode FinishOrder(const purchase::FinishOrderRequest& request, purchase::FinishOrderResponse& response);
    ErrorCode LoadOrders(const purchase::LoadOrdersRequest& request, purchase::LoadOrdersResponse& response);

    const ServerSettings& _settings;
    PlayerStore& _players;
    const ApiRequest& _request;
    uint64_t _now;
    Player* _player = nullptr;  ///< Who is asking, once that is known.
};

}  // namespace Mirel::Sandbox
