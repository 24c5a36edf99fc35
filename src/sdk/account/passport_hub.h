#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/account/account_tokens.h"
#include "sdk/core/singleton.h"
#include "sdk/protocol/messages_fwd.h"
#include "sdk/server/sign_in_state.h"

namespace MirelSDK {

class PassportProvider;
struct EventServerError;
struct EventStartHeartBeat;
struct TokenData;

namespace Profile {
class ProfileCommon;
}

/// The player's account on the game server. After the first `Login` it keeps the player signed in by itself: it trades
/// the refresh token for a new access token when the server refuses the old one, and tries again every thirty seconds
/// while signed out. Main thread only.
class PassportHub final : public Singleton<PassportHub> {
public:
    /// Gets whether the service logged out, and its error message.
    using UnBindCallback = Callback<bool, const std::string&>;

    static constexpr float AutoLoginInterval = 30;
    static constexpr float RefreshActiveInfoInterval = 25;

    /// Picks up the sign-in of the last run. `ProfileHub` must have been initialised. Calling it again signs out.
    void Init();
    bool Initialized() const { return _initialized; }

    MirelSDK::LoginState LoginState() const { return SignInState::Current().state; }
    bool IsLogin() const { return LoginState() == LoginState::HasLogin; }
    const std::optional<std::string>& AccessToken() const { return SignInState::Current().accessToken; }

    /// The answer to this run's last successful sign-in, or null.
    std::shared_ptr<const Protocol::SignInResponse> LoginResult() const { return _loginResult; }

    /// Signs in with a bound account, or else as this device, and then fetches the profile.
    ///
    /// `callback` gets whether both worked: at once true when already signed in, and false while another sign-in is
    /// under way. `cancelCallback` runs in its place when the player cancels an account's login. Either may be empty.
    /// A signed-in player whose Facebook token is due for renewal signs in again with a new one. `reason` only names
    /// the caller.
    void Login(const Callback<bool>& callback, const Action& cancelCallback, std::string_view reason);

    /// Ties an outside account to the player. If it belongs to another player, or nobody is signed in, this signs in
    /// with that account instead; the local profile stays, for the fetch to compare with the server's.
    ///
    /// `callback` gets true at once when such an account is bound, and otherwise whether the binding and the fetch
    /// after it worked. The callbacks are otherwise those of `Login`.
    void BindFacebook(const Callback<bool>& callback, const Action& cancelCallback);
    void BindApple(const Callback<bool>& callback, const Action& cancelCallback);

    /// Logs out of the account and forgets it in the profile. The server is not told.
    void UnBindFacebook(const UnBindCallback& callback);
    void UnBindApple(const UnBindCallback& callback);

    /// The frame step, which `GameRoot` calls.
    void Update(float deltaTime);

    /// What the hub does when the server refuses a token, or says that another device has the account now.
    void OnAccessTokenExpire();
    void OnRefreshTokenExpire();
    void OnLoginDiffDevice();

private:
    using SignInRequestPtr = std::shared_ptr<Protocol::SignInRequest>;

    void Release();
    void Clear();
    void RequireInit(std::string_view operation) const;
    void SetLoginState(MirelSDK::LoginState state);

    void LoginWithAccount(PassportProvider& provider, const Callback<bool>& callback, const Action& cancelCallback);
    void ReAuthIfAsked(const Callback<bool>& callback);
    SignInRequestPtr DeviceLoginRequest() const;
    /// `request` may be null, which fails.
    void LoginToServer(const SignInRequestPtr& request, const Callback<bool>& callback);
    void OnLoginSuccess(const Protocol::SignInResponse& response);
    void OnServerError(const EventServerError& message);
    void OnStartHeartBeat(const EventStartHeartBeat& message) const;

    template <class Account>
    void Bind(const Callback<bool>& callback, const Action& cancelCallback);
    template <class Account>
    void BindWithServer(const TokenData& tokenData, const Callback<bool>& callback);
    template <class Account>
    void UnBind(const UnBindCallback& callback);
    void SwitchPlayer(const SignInRequestPtr& request, const Callback<bool>& callback);

    void AutoLoginWhenDue(float deltaTime);
    void RefreshExpiredToken();
    void CountActiveDaysWhenDue(float deltaTime);

    std::string _secret;
    AccountTokens _tokens;
    std::shared_ptr<Profile::ProfileCommon> _profileCommon;
    std::shared_ptr<const Protocol::SignInResponse> _loginResult;
    std::weak_ptr<const void> _accountLogin;  // Alive while a `Login` waits for a provider's token.
    bool _initialized = false;
    bool _isLoginRequest = false;
    float _autoLoginTimer = 0;
    float _refreshActiveTimer = 0;
};

}  // namespace MirelSDK
