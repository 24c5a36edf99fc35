#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/format.h"
#include "platform/base/signal.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

struct ServiceError {
    static constexpr int Success = 0;
    static constexpr int HasInProgress = 1;
    static constexpr int NetworkError = 2;
    static constexpr int UserCanceled = 3;
    static constexpr int ParameterError = 4;
    static constexpr int Unknown = 5;
    static constexpr int PluginMalformed = 6;
    static constexpr int NotSupported = 7;
    static constexpr int ChannelError = 8;
    static constexpr int NotInitialize = 9;
    static constexpr int NotLogin = 10;
    static constexpr int TokenExpired = 11;
    static constexpr int TargetNotFound = 12;
    static constexpr int Delayed = 13;
    static constexpr int NotReady = 14;
    static constexpr int AppleCredentialsRevoked = 15;
};

struct ServicePermission {
    static constexpr int LoginToken = 1;
    static constexpr int BaseInfo = 2;
    static constexpr int Publish = 3;
    static constexpr int FriendList = 4;
};

struct ServiceLoginStatus {
    static constexpr int None = 0;
    static constexpr int Guest = 1;
    static constexpr int Ok = 2;
    static constexpr int Unknown = 3;
};

/// How an operation of a service ended; by default, well.
struct ServiceErrorInfo {
    std::string ToString() const {
        return Format("[ServiceErrorInfo err({0}), channelErrno({1}), ErrorMessage({2})]", ErrorNumber, ErrorCode,
                      ErrorMessage);
    }

    int ErrorNumber = ServiceError::Success;
    int ErrorCode = 0;  ///< The package's own number.
    std::string ErrorMessage;
};

/// Who is logged in to a service.
struct ServiceLoginInfo {
    std::string Id;
    std::string Name;
    std::string Token;
    std::string Code;
    std::string Email;
    int Status = ServiceLoginStatus::None;
    std::vector<int> Permissions;  ///< `ServicePermission` codes.
    std::string TokenApple;
    std::string CodeApple;
};

/// Null when nobody is logged in.
using LoginInfoPtr = std::shared_ptr<const ServiceLoginInfo>;

/// How a log names a login: by its user, and never with a token.
inline std::string DescribeLogin(const LoginInfoPtr& login) { return login ? login->Id : ""; }

/// A service that the player can log in to. Each operation ends by raising its event, perhaps before it returns.
class IServiceAuth {
public:
    /// Gets the service's name, the login that it holds by then, and the outcome.
    using UserLoginEvent = Signal<const std::string&, const LoginInfoPtr&, const ServiceErrorInfo&>;
    using UserLoginCallback = UserLoginEvent::Listener;

    virtual ~IServiceAuth() = default;

    virtual bool CheckLoggedIn() = 0;
    /// `allPermission` holds `ServicePermission` codes.
    virtual void Login(const std::vector<int>& allPermission) = 0;
    virtual void Logout() = 0;

    LoginInfoPtr GetUserInfo() const { return _serviceLoginInfo; }

    UserLoginEvent OnLoginOver;
    UserLoginEvent OnLogoutOver;

protected:
    std::shared_ptr<ServiceLoginInfo> _serviceLoginInfo;
};

}  // namespace MirelSDK
