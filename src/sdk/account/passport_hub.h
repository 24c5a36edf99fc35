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

struct EventServerError;
struct EventStartHeartBeat;

namespace Profile {
class ProfileCommon;
}

/// The player's account on the game server. After the first `Login` it keeps the player signed in by itself: it trades
/// the refresh token for a new access token when the server refuses the old one, and tries again every thirty seconds
/// while signed out. Main thread only.
class PassportHub final : public Singleton<PassportHub> {
public:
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
    /// `reason` only names the caller.
    void Login(const Callback<bool>& callback, const Action& cancelCallback, std::string_view reason);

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
    void SetLoginState(MirelSDK::LoginState state);

    SignInRequestPtr DeviceLoginRequest() const;
    /// `request` may be null, which fails.
    void LoginToServer(const SignInRequestPtr& request, const Callback<bool>& callback);
    void OnLoginSuccess(const Protocol::SignInResponse& response);
    void OnServerError(const EventServerError& message);
    void OnStartHeartBeat(const EventStartHeartBeat& message) const;

    void AutoLoginWhenDue(float deltaTime);
    void RefreshExpiredToken();
    void CountActiveDaysWhenDue(float deltaTime);

    std::string _secret;
    AccountTokens _tokens;
    std::shared_ptr<Profile::ProfileCommon> _profileCommon;
    std::shared_ptr<const Protocol::SignInResponse> _loginResult;
    bool _initialized = false;
    bool _isLoginRequest = false;
    float _autoLoginTimer = 0;
    float _refreshActiveTimer = 0;
};

}  // namespace MirelSDK
