#pragma once

#include "platform/packages/apple_sign_in_package.h"
#include "sdk/services/service_auth.h"
#include "sdk/services/service_base.h"

namespace MirelSDK {

/// Sign in with Apple.
class ServiceApple final : public ServiceBase, public IServiceAuth {
public:
    /// The preference that remembers the last Apple user, until Apple says that their credential is gone.
    static constexpr std::string_view AppleUserIdKey = "UIKApple";

    /// Whether this build offers it, and so whether the service is created: never on Android.
    static bool GetIOSAddSignInWithAppleState();
    /// Whether the host has the package and the package works here.
    static bool IsPlatformSupported();

    using ServiceBase::Init;
    void Init() override;
    void Update(float timeDelta) override;

    bool CheckLoggedIn() override { return _serviceLoginInfo != nullptr; }
    /// Always asks for the name and the e-mail. Ends with `NotSupported` where the platform cannot do it.
    void Login(const std::vector<int>& allPermission) override;
    void Logout() override;

    /// A `ServiceLoginStatus`.
    int GetUserLoginStatus() const;

private:
    void OnLoginSucceeded(const AppleCredential& credential);
    void OnLoginFailed(AppleAuthorizationError code, const std::string& text);

    AppleSignInPackage* _appleAuthManager = nullptr;
};

}  // namespace MirelSDK
