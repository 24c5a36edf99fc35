#include "sdk/account/passport_hub.h"

#include "sdk/account/account_record.h"
#include "sdk/account/passport_apple.h"
#include "sdk/account/passport_facebook.h"
#include "sdk/codec/utils_sha256.h"
#include "sdk/core/project_config.h"
#include "sdk/core/utils_log.h"
#include "sdk/core/utils_time.h"
#include "sdk/device/utils_device.h"
#include "sdk/events/events.h"
#include "sdk/events/server_events.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/protocol/messages.h"
#include "sdk/records/profile_common.h"
#include "sdk/server/https_msg_hub.h"
#include "sdk/services/service_hub.h"
#include "sdk/services/service_thinking_analytics.h"

namespace MirelSDK {

using enum LoginState;
using Profile::ProfileCommon;
using Profile::ProfileHub;
using Protocol::SignInRequest;
using Protocol::SignInResponse;

void PassportHub::Init() {
    Release();
    _secret = ProjectConfig::Instance().APISecret();
    _profileCommon = ProfileHub::Instance().GetProfile<ProfileCommon>();

    _tokens.Load();
    if (_tokens.HasValidAccessToken()) {
        SetLoginState(HasLogin);
        HttpsMsgHub::Instance().SendHeartBeat();
    } else {
        SetLoginState(_tokens.RefreshToken().value_or("").empty() ? NoLogin : AccessTokenExpired);
    }
    UtilsLog::L("[Login] Init Status:{0}", LoginState());

    PassportApple::Instance().Init(_profileCommon);
    PassportFacebook::Instance().Init(_profileCommon);
    UtilsEvent::Subscribe<EventServerError>({this, &PassportHub::OnServerError});
    UtilsEvent::Subscribe<EventStartHeartBeat>({this, &PassportHub::OnStartHeartBeat});
    _initialized = true;
}

void PassportHub::Release() {
    if (!std::exchange(_initialized, false)) return;
    UtilsEvent::Unsubscribe<EventServerError>({this, &PassportHub::OnServerError});
    UtilsEvent::Unsubscribe<EventStartHeartBeat>({this, &PassportHub::OnStartHeartBeat});
    Clear();
}

void PassportHub::Clear() {
    _tokens.DropAccessToken();
    _tokens.DropRefreshToken();
    SetLoginState(NoLogin);
}

void PassportHub::RequireInit(std::string_view operation) const {
    if (!_initialized) throw StateError(Format("PassportHub::Init must come before {0}", operation));
}

void PassportHub::SetLoginState(MirelSDK::LoginState state) {
    SignInState::Current().state = state;
    if (state == HasLogin) ReportPlayer(*_profileCommon);
}

void PassportHub::Login(const Callback<bool>& callback, const Action& cancelCallback, std::string_view /*reason*/) {
    RequireInit("Login");
    _isLoginRequest = true;
    const Callback<bool> answer = callback ? callback : [](bool) {};
    UtilsLog::L("[Login] Login Status:{0}", LoginState());
    if (LoginState() == HasLogin) return ReAuthIfAsked(answer);
    if (LoginState() == Locked) return answer(false);
    if (auto& facebook = PassportFacebook::Instance(); facebook.IsBind()) {
        LoginWithAccount(facebook, answer, cancelCallback);
    } else if (auto& apple = PassportApple::Instance(); apple.IsBind()) {
        LoginWithAccount(apple, answer, cancelCallback);
    } else {
        LoginToServer(DeviceLoginRequest(), answer);
    }
}

void PassportHub::LoginWithAccount(PassportProvider& provider, const Callback<bool>& callback,
                                   const Action& cancelCallback) {
    // Only the handler owns this, so it goes however the wait ends: answered, cancelled or superseded.
    const auto waiting = std::make_shared<const Callback<bool>>(callback);
    _accountLogin = waiting;
    const auto onToken = [this, &provider, waiting](const std::optional<TokenData>& tokenData) {
        LoginToServer(tokenData ? provider.GetLoginRequest(tokenData) : DeviceLoginRequest(), *waiting);
    };
    provider.GetToken(onToken, cancelCallback);
}

void PassportHub::ReAuthIfAsked(const Callback<bool>& callback) {
    const auto onToken = [this, callback](const std::optional<TokenData>& tokenData) {
        LoginToServer(PassportFacebook::Instance().GetLoginRequest(tokenData), callback);
    };
    if (!PassportFacebook::Instance().ReAuth(onToken)) callback(true);
}

PassportHub::SignInRequestPtr PassportHub::DeviceLoginRequest() const {
    auto request = std::make_shared<SignInRequest>();
    request->set_check_secret(UtilsSha256::ToSHA256(UtilsDevice::GetDeviceUniqueId() + _secret));
    return request;
}

void PassportHub::LoginToServer(const SignInRequestPtr& request, const Callback<bool>& callback) {
    if (!request || LoginState() == Locked) {
        UtilsLog::L("[Login] LoginToServer fail: LOGIN_LOCKING");
        if (callback) callback(false);
        return;
    }
    request->set_firebase_id(_profileCommon->FirebaseInstanceId.Get());
    request->set_device_id(UtilsDevice::GetDeviceUniqueId());
    request->set_platform_type(Protocol::ToWire(UtilsDevice::GetPlatform()));

    const auto onResponse = [this, callback](const SignInResponse& response) {
        UtilsLog::L("[Login] OnLoginSuccess");
        OnLoginSuccess(response);
        ProfileHub::Instance().GetOrCreateProfile(callback);
    };
    const auto onError = [this, callback](ErrorCode code, const std::string& text, const SignInResponse&) {
        SetLoginState(NoLogin);
        UtilsLog::W("[Login] Login failed errorCode = {0} errorMessage = {1}", code, text);
        if (callback) callback(false);
    };
    SetLoginState(Locked);
    HttpsMsgHub::Instance().Send<SignInResponse>(request, onResponse, onError);
}

void PassportHub::OnLoginSuccess(const SignInResponse& response) {
    // Taken before the clock follows the server, because the next launch checks it against the device's clock.
    const uint64_t expiresAt = UtilsTime::TimeMilliseconds() + response.expire();
    _tokens.Store(response.access_token(), response.refresh_token(), expiresAt);
    _loginResult = std::make_shared<const SignInResponse>(response);
    ProfileHub::Instance().SignedInAs(response.player_id());
    UpdateStorageAfterLogin(*_profileCommon, response);
    SetLoginState(HasLogin);
    if (response.server_ts() != 0) UtilsTime::SyncServerTime(response.server_ts());
    UtilsEvent::Send(EventSignIn());
    HttpsMsgHub::Instance().SendHeartBeat();
}

void PassportHub::OnServerError(const EventServerError& message) {
    if (message.ErrorCode == ErrorCode::TokenExpireError) OnAccessTokenExpire();
    if (message.ErrorCode == ErrorCode::RefreshTokenExpireError) OnRefreshTokenExpire();
    if (message.ErrorCode == ErrorCode::SigninOtherDeviceError) OnLoginDiffDevice();
}

void PassportHub::OnStartHeartBeat(const EventStartHeartBeat& /*message*/) const {
    const auto analytics = ServiceHub::Instance().ServiceThinkingAnalytics;
    if (IsLogin() && analytics) analytics->Track("heart_beat");
}

void PassportHub::OnAccessTokenExpire() {
    UtilsLog::L("[Login] OnAccessTokenExpire");
    _tokens.DropAccessToken();
    if (IsLogin()) SetLoginState(_tokens.RefreshToken() ? AccessTokenExpired : NoLogin);
}

void PassportHub::OnRefreshTokenExpire() {
    UtilsLog::L("[Login] OnRefreshTokenExpire");
    _tokens.DropRefreshToken();
    SetLoginState(NoLogin);
}

void PassportHub::OnLoginDiffDevice() {
    Clear();
    ProfileHub::Instance().SaveToLocal(true);
    ProfileHub::Instance().IsWaitRestart = true;
    UtilsEvent::Send(EventSignInOtherDevice());
}

void PassportHub::Update(float deltaTime) {
    if (!_initialized || ProfileHub::Instance().IsWaitRestart) return;
    AutoLoginWhenDue(deltaTime);
    RefreshExpiredToken();
    CountActiveDaysWhenDue(deltaTime);
}

void PassportHub::AutoLoginWhenDue(float deltaTime) {
    if (!_isLoginRequest || LoginState() != NoLogin) return;
    // A sign-in now would take the place of whoever is waiting for the player to finish a provider's dialog.
    if (PassportApple::Instance().IsPending() || PassportFacebook::Instance().IsPending()) return;
    _autoLoginTimer += deltaTime;
    if (_autoLoginTimer <= AutoLoginInterval || !HttpsMsgHub::Instance().IsConnected()) return;
    _autoLoginTimer = 0;
    Login([](bool result) { UtilsLog::L("[Login] AutoLogin result:{0}", result); }, nullptr, "auto login");
}

void PassportHub::RefreshExpiredToken() {
    const auto& refreshToken = _tokens.RefreshToken();
    if (LoginState() != AccessTokenExpired || !refreshToken) return;
    if (!_accountLogin.expired()) return;  // Its token would find the state locked, and that sign-in would fail.
    const auto request = std::make_shared<SignInRequest>();
    request->set_refresh_token(*refreshToken);
    LoginToServer(request, [](bool result) { UtilsLog::L("[Login] ReLogin result = {0}", result); });
}

void PassportHub::CountActiveDaysWhenDue(float deltaTime) {
    _refreshActiveTimer += deltaTime;
    if (_refreshActiveTimer <= RefreshActiveInfoInterval) return;
    _refreshActiveTimer = 0;
    if (const auto common = ProfileHub::Instance().FindProfile<ProfileCommon>()) CountActiveDays(*common);
}

}  // namespace MirelSDK
