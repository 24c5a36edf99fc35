#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/singleton.h"
#include "sdk/core/utils_log.h"
#include "sdk/protocol/messages_fwd.h"
#include "sdk/services/service_auth.h"

namespace MirelSDK {

namespace Profile {
class ProfileCommon;
}

/// What proves an outside account to the game server. Only Apple gives a `Code`.
struct TokenData {
    std::string Token;
    std::string Code;
};

/// One kind of outside account, as `PassportHub` sees it: an adapter over the service that logs in to it.
///
/// One result is awaited at a time. The service's next event ends the wait, whichever operation raised it, and an
/// operation that is given a callback takes the place of the one that was waiting. Without its service a provider
/// answers failure at once. Main thread only.
class PassportProvider {
public:
    using ResultCallback = IServiceAuth::UserLoginCallback;
    /// Gets none when there is no token to be had.
    using TokenCallback = Callback<const std::optional<TokenData>&>;

    virtual ~PassportProvider() = default;

    void Init(std::shared_ptr<Profile::ProfileCommon> storage);

    bool IsSupported() const { return Service() != nullptr; }
    /// Whether the profile names an account of this kind.
    bool IsBind() const;
    bool IsLogin() const;
    /// Whether a callback is waiting for the service, which may be showing the player a dialog.
    bool IsPending() const { return static_cast<bool>(_callback); }

    virtual bool CheckTokenData(const std::optional<TokenData>& tokenData) const = 0;
    /// Null for a token that fails the check.
    std::shared_ptr<Protocol::SignInRequest> GetLoginRequest(const std::optional<TokenData>& tokenData) const;

    /// Logs in first if need be. When the player cancels, `cancelCallback` runs instead, unless it is empty.
    void GetToken(const TokenCallback& callback, const Action& cancelCallback);
    /// The login that the service holds, or null. Starts one if there is none.
    LoginInfoPtr GetUserInfo();

    /// When already logged in, answers that login and never calls back. Otherwise answers null.
    LoginInfoPtr Login(ResultCallback callback);
    void LogOut(ResultCallback callback);

    std::shared_ptr<Profile::ProfileCommon> ProfileCommon;

protected:
    /// The log texts that differ between providers.
    struct Wording {
        std::string_view emptyToken;
        std::string_view gotToken;
    };

    explicit PassportProvider(Wording wording) : _wording(wording) {}

    /// The tag in front of its log lines.
    virtual std::string_view GUID() const = 0;
    /// Null where this kind of account is not supported.
    virtual IServiceAuth* Service() const = 0;
    virtual std::vector<int> getPermissions() const { return {}; }
    virtual const std::string& AccountId(const Profile::ProfileCommon& common) const = 0;
    virtual TokenData TokenOf(const ServiceLoginInfo& login) const = 0;
    virtual void PutToken(Protocol::SignInRequest& request, const TokenData& tokenData) const = 0;
    /// Called once, as soon as there is a service.
    virtual void Subscribe();

    /// Hands the service's next result to `callback`. An empty one leaves the wait as it is.
    void Await(ResultCallback callback);

    void OnLoginOver(const std::string& name, const LoginInfoPtr& login, const ServiceErrorInfo& error);
    void OnLogoutOver(const std::string& name, const LoginInfoPtr& login, const ServiceErrorInfo& error);
    void OnReAuthTokenOver(const std::string& name, const LoginInfoPtr& login, const ServiceErrorInfo& error);

    template <class... Args>
    void L(std::string_view text, const Args&... arguments) const {
        UtilsLog::L(std::string(GUID()).append(text), arguments...);
    }
    template <class... Args>
    void E(std::string_view text, const Args&... arguments) const {
        UtilsLog::E(std::string(GUID()).append(text), arguments...);
    }

private:
    void SubscribeIfPossible();
    void HandToken(const LoginInfoPtr& login, const TokenCallback& callback) const;

    Wording _wording;
    ResultCallback _callback;
    bool _subscribed = false;
};

/// The base of a provider, of which a run has one.
template <class T>
class PassportBase : public Singleton<T>, public PassportProvider {
protected:
    using PassportProvider::PassportProvider;
};

}  // namespace MirelSDK
