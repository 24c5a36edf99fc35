/*
 * Finds out which player is asking, opens sessions and links Facebook or Apple accounts. `SignIn`
 * lets `Identify` set `_player` from a refresh token, a provider's token or the device, then
 * issues a new pair of tokens and saves the player. Sessions hold only hashes of the tokens, and
 * later requests are matched to them by `ResumeSession`.
 */
#include <array>

#include <openssl/rand.h>

#include "sandbox/server/game_api.h"
#include "sdk/codec/utils_sha256.h"
#include "sdk/protocol/messages.h"

namespace Mirel::Sandbox {

using namespace MirelSDK::Protocol;
using enum ErrorCode;
using MirelSDK::UtilsSha256;

namespace {

// Earlier sessions live on for a while, so that a refresh whose answer was lost can be asked for again.
constexpr size_t MostSessions = 16;

// Sixteen random bytes, written as 32 hex digits.
std::string NewToken() {
    std::array<unsigned char, 16> random{};
    if (RAND_bytes(random.data(), random.size()) != 1) throw Mirel::Platform::StateError("There is no randomness");
    return Mirel::Platform::ToHex(std::string(random.begin(), random.end()));
}

// "12:abc" gives "12", and "12" stays whole because `find` then returns `npos`. ":abc" gives an
// empty id, which the callers refuse.
std::string_view AccountOf(std::string_view token) { return token.substr(0, token.find(':')); }

// Leaves the fields unset for a player with no such account. `auto` lets the sign-in and link
// responses share it.
void DescribeFacebook(const Player& player, auto& response) {
    if (player.facebookId.empty()) return;
    response.set_fb_id(player.facebookId);
    response.set_fb_name("Player " + player.facebookId);
    response.set_fb_email(player.facebookId + "@facebook.test");
}

void DescribeApple(const Player& player, auto& response) {
    if (player.appleId.empty()) return;
    response.set_apple_account_id(player.appleId);
    response.set_apple_email(player.appleId + "@apple.test");
}

void DescribeRegion(RegionInfo& region) {
    region.set_iso_code("US");
    region.set_country("United States");
    region.set_region_code("CA");
    region.set_region("California");
    region.set_city("Los Angeles");
    region.set_timezone("America/Los_Angeles");
}

}  // namespace

// Serves access and refresh tokens alike: the member pointers choose which hash and expiry to
// compare. It searches the sessions of all players, and a token that nobody holds gets the same
// code as an expired one.
ErrorCode GameApi::ResumeSession(const std::string& token, std::string Player::Session::* hash,
                                 uint64_t Player::Session::* expiresAt, ErrorCode whenExpired) {
    const std::string wanted = UtilsSha256::ToSHA256(token);
    for (auto& [id, player] : _players.All()) {
        for (const Player::Session& session : player.sessions) {
            if (session.*hash != wanted) continue;
            // The last session is the newest, so its device is the one that counts. After sign-ins
            // from devices A, A and B, both tokens of A are refused and B's works. This comes
            // before the expiry check, so a displaced device learns of the other sign-in even when
            // its token has run out.
            const bool displaced = _settings.oneDeviceAtATime && session.deviceId != player.sessions.back().deviceId;
            if (displaced) return SigninOtherDeviceError;
            if (session.*expiresAt <= _now) return whenExpired;
            _player = &player;
            return Success;
        }
    }
    return whenExpired;
}

// The first token present decides, in the order refresh, Facebook, Apple; if it is refused, the
// others are not tried. With none, the device id identifies the player, and `check_secret` must be
// the hash of that id followed by the API secret.
ErrorCode GameApi::Identify(const SignInRequest& request) {
    if (!request.refresh_token().empty()) {
        return ResumeSession(request.refresh_token(), &Player::Session::refreshHash, &Player::Session::refreshExpiresAt,
                             RefreshTokenExpireError);
    }
    if (!request.fb_token().empty()) return IdentifyByAccount(&Player::facebookId, request.fb_token(), SigninFbError);
    if (!request.apple_token().empty()) {
        return IdentifyByAccount(&Player::appleId, request.apple_token(), SigninAppleError);
    }

    if (request.check_secret() != UtilsSha256::ToSHA256(request.device_id() + _settings.apiSecret)) {
        return SigninDeviceError;
    }
    _player = _players.FindBy(&Player::deviceId, request.device_id());
    // An unknown device gets a new player. `SignIn` saves it together with its first session.
    if (!_player) {
        _player = &_players.Create();
        _player->deviceId = request.device_id();
    }
    return Success;
}

ErrorCode GameApi::IdentifyByAccount(std::string Player::* account, std::string_view token, ErrorCode whenRefused) {
    const std::string_view id = AccountOf(token);
    if (id.empty()) return whenRefused;
    _player = _players.FindBy(account, id);
    if (_player) return Success;

    // A new account joins the player of this device, unless that one has an account of the kind already.
    Player* const guest = _players.FindBy(&Player::deviceId, _request.deviceId);
    // If this device's player already has Facebook account 1 and the token names account 2, a new
    // player is created for 2.
    _player = guest && (guest->*account).empty() ? guest : &_players.Create();
    // Only when the device had no player does the new one take its id. Otherwise a plain device
    // sign-in would have two players to choose from.
    if (!guest) _player->deviceId = _request.deviceId;
    _player->*account = id;
    return Success;
}

ErrorCode GameApi::SignIn(const SignInRequest& request, SignInResponse& response) {
    // The device id in the message must agree with the one in the envelope's header.
    if (request.device_id().empty() || request.device_id() != _request.deviceId) return ParameterError;
    if (const ErrorCode code = Identify(request); code != Success) return code;

    auto& sessions = _player->sessions;
    response.set_player_id(_player->id);
    // Read before the new session is added below; afterwards the list would never be empty.
    response.set_is_new_player(sessions.empty());
    response.set_access_token(NewToken());
    response.set_refresh_token(NewToken());
    response.set_expire(_settings.accessTokenMilliseconds);
    response.set_server_ts(_now);
    DescribeRegion(*response.mutable_region_info());
    DescribeFacebook(*_player, response);
    DescribeApple(*_player, response);

    // Drops the oldest session to make room, so that at most 16 remain after the new one is added
    // at the end. `ResumeSession` depends on that order.
    if (sessions.size() >= MostSessions) sessions.erase(sessions.begin());
    sessions.push_back({.deviceId = request.device_id(),
                        .accessHash = UtilsSha256::ToSHA256(response.access_token()),
                        .refreshHash = UtilsSha256::ToSHA256(response.refresh_token()),
                        .accessExpiresAt = _now + _settings.accessTokenMilliseconds,
                        .refreshExpiresAt = _now + _settings.refreshTokenMilliseconds});
    _players.Save(*_player);
    return Success;
}

// Needs `_player` to be set. Linking the player's own account again succeeds, and linking a
// different free one replaces the id held before.
ErrorCode GameApi::Link(std::string Player::* account, std::string_view token, ErrorCode whenRefused,
                        ErrorCode whenTaken) {
    const std::string_view id = AccountOf(token);
    if (id.empty()) return whenRefused;
    if (const Player* owner = _players.FindBy(account, id); owner && owner != _player) return whenTaken;
    _player->*account = id;
    _players.Save(*_player);
    return Success;
}

ErrorCode GameApi::LinkFB(const LinkFBRequest& request, LinkFBResponse& response) {
    const ErrorCode code = Link(&Player::facebookId, request.fb_token(), FacebookAuthError, FacebookIsLinkedError);
    // Filled in even when linking was refused, so the client then sees the account that the player
    // already had, if any.
    response.set_player_id(_player->id);
    DescribeFacebook(*_player, response);
    return code;
}

ErrorCode GameApi::LinkApple(const LinkAppleRequest& request, LinkAppleResponse& response) {
    const ErrorCode code = Link(&Player::appleId, request.apple_token(), AppleIdAuthError, AppleIdIsLinkedError);
    // On a refusal, `_player` is unchanged, and this reports its earlier Apple account or none.
    response.set_player_id(_player->id);
    DescribeApple(*_player, response);
    return code;
}

}  // namespace Mirel::Sandbox
