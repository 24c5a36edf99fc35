/*
 * Runs Sign in with Apple through the host's package and turns its callbacks into the login events
 * of `IServiceAuth`. `Init` has to find a working package first, because `Update` and `Login` go
 * by the pointer that it stores. A successful login fills `_serviceLoginInfo`, the shared state
 * behind `CheckLoggedIn` and `GetUserLoginStatus`, and `Logout` empties it. The Apple user id is
 * also kept in the preferences, where the next `Init` looks it up to ask for its credential state.
 */
#include "sdk/services/service_apple.h"

#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "sdk/core/project_config.h"

namespace MirelSDK {

bool ServiceApple::GetIOSAddSignInWithAppleState() {
    return !Device::Current().Facts().isAndroid && ProjectConfig::Instance().iOSAddSignInWithApple;
}

bool ServiceApple::IsPlatformSupported() {
    const auto* package = Engine::Current().Find<AppleSignInPackage>();
    return package && package->IsPlatformSupported();
}

void ServiceApple::Init() {
    if (!IsPlatformSupported()) return;
    _appleAuthManager = &Engine::Current().Require<AppleSignInPackage>();
    if (!Preferences::Current().HasKey(AppleUserIdKey)) return;
    // The answer only decides whether the remembered id stays. It logs nobody in, and the lambda
    // captures nothing, so it does not depend on this object's lifetime.
    _appleAuthManager->GetCredentialState(
        Preferences::Current().GetString(AppleUserIdKey), [](AppleCredentialState state) {
            if (state == AppleCredentialState::Revoked || state == AppleCredentialState::NotFound) {
                Preferences::Current().DeleteKey(AppleUserIdKey);
            }
        });
}

void ServiceApple::Update(float /*timeDelta*/) {
    if (_appleAuthManager) _appleAuthManager->Update();
}

void ServiceApple::Login(const std::vector<int>& /*allPermission*/) {
    if (!_appleAuthManager) return OnLoginOver(Name(), nullptr, {ServiceError::NotSupported, 0, "not supported"});
    _appleAuthManager->Login({this, &ServiceApple::OnLoginSucceeded}, {this, &ServiceApple::OnLoginFailed});
}

void ServiceApple::OnLoginSucceeded(const AppleCredential& credential) {
    // `Token` repeats the user id. Apple's own token and code go into `TokenApple` and
    // `CodeApple`.
    ServiceLoginInfo login{.Id = credential.user, .Token = credential.user, .Status = ServiceLoginStatus::Ok};
    // Without an Apple id part, the name, e-mail and tokens stay empty and no preference is
    // written, yet the login still succeeds.
    if (const auto& appleId = credential.appleId) {
        login.Name = appleId->fullName;
        login.Email = appleId->email;
        login.TokenApple = appleId->identityToken;
        login.CodeApple = appleId->authorizationCode;
        UtilsLog::Conceal(login.TokenApple);
        UtilsLog::Conceal(login.CodeApple);
        Preferences::Current().SetString(AppleUserIdKey, credential.user);
    }
    L("ServiceApple----- user id = {0}", login.Id);
    L("ServiceApple----- user email = {0}", login.Email);
    L("ServiceApple----- user name = {0}", login.Name);
    _serviceLoginInfo = std::make_shared<ServiceLoginInfo>(std::move(login));
    OnLoginOver(Name(), GetUserInfo(), {});
}

void ServiceApple::OnLoginFailed(AppleAuthorizationError code, const std::string& text) {
    L("ServiceApple----- errCode {0} {1}", code, text);
    // Only a cancel gets its own number, 3; every other Apple code becomes `Unknown`, 5.
    const int number = code == AppleAuthorizationError::Canceled ? ServiceError::UserCanceled : ServiceError::Unknown;
    OnLoginOver(Name(), GetUserInfo(), {number, 0, text});
}

void ServiceApple::Logout() {
    // Cleared before the event, so a listener that calls `CheckLoggedIn` already gets false. The
    // stored Apple user id stays.
    _serviceLoginInfo = nullptr;
    OnLogoutOver(Name(), nullptr, {});
}

int ServiceApple::GetUserLoginStatus() const {
    return _serviceLoginInfo ? _serviceLoginInfo->Status : ServiceLoginStatus::Unknown;
}

}  // namespace MirelSDK
