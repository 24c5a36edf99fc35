/*
 * Runs login, logout and token requests against a sign-in service that the derived passport
 * supplies. A request leaves its callback in `_callback` and starts the service, whose events come
 * back to the `On...Over` handlers, and these hand the result to that callback. `GetToken` builds
 * on this: it uses the current login if there is one, and otherwise logs in and turns the outcome
 * into token data.
 */
#include "sdk/account/passport_base.h"

#include "sdk/protocol/messages.h"

namespace MirelSDK {

namespace {

ServiceErrorInfo NotSupported() { return {ServiceError::NotSupported, 0, "not supported"}; }

}  // namespace

void PassportProvider::Init(std::shared_ptr<Profile::ProfileCommon> storage) {
    ProfileCommon = std::move(storage);
    SubscribeIfPossible();
}

bool PassportProvider::IsBind() const { return IsSupported() && ProfileCommon && !AccountId(*ProfileCommon).empty(); }

// The support check comes first because `Service()` can be null.
bool PassportProvider::IsLogin() const { return IsSupported() && Service()->CheckLoggedIn(); }

std::shared_ptr<Protocol::SignInRequest> PassportProvider::GetLoginRequest(
    const std::optional<TokenData>& tokenData) const {
    if (!tokenData || !CheckTokenData(tokenData)) return nullptr;
    auto request = std::make_shared<Protocol::SignInRequest>();
    PutToken(*request, *tokenData);
    return request;
}

void PassportProvider::GetToken(const TokenCallback& callback, const Action& cancelCallback) {
    const TokenCallback answer = callback ? callback : [](const auto&) {};
    L("GetToken1");
    if (!IsSupported()) {
        E("GetToken: not supported");
        return answer(std::nullopt);
    }
    // Checked here because `Login` does not call its callback when somebody is already logged in.
    if (IsLogin()) {
        L("GetToken2");
        return HandToken(GetUserInfo(), answer);
    }
    L("GetToken3");
    Login([this, answer, cancelCallback](const std::string& name, const LoginInfoPtr& login,
                                         const ServiceErrorInfo& error) {
        L("GetToken4: plugInId:{0}, userInfo:{1}, error:{2}", name, DescribeLogin(login), error.ToString());
        // A cancelled login calls `cancelCallback` instead of `answer`. Without one it falls
        // through to the error branch, and `answer` gets an empty result.
        if (error.ErrorNumber == ServiceError::UserCanceled && cancelCallback) return cancelCallback();
        if (error.ErrorNumber != ServiceError::Success) {
            E("GetToken: {0}", error.ErrorMessage);
            return answer(std::nullopt);
        }
        L(_wording.gotToken);
        HandToken(login, answer);
    });
}

// A logout that ends the wait for a login succeeds too, but with nobody logged in.
void PassportProvider::HandToken(const LoginInfoPtr& login, const TokenCallback& callback) const {
    if (login) return callback(TokenOf(*login));
    E(_wording.emptyToken);
    callback(std::nullopt);
}

LoginInfoPtr PassportProvider::GetUserInfo() {
    // Gives no callback, so one that is already waiting stays in place. When logged in, this
    // starts nothing.
    Login(nullptr);
    return IsSupported() ? Service()->GetUserInfo() : nullptr;
}

LoginInfoPtr PassportProvider::Login(ResultCallback callback) {
    if (IsLogin()) return Service()->GetUserInfo();
    // The callback has to be in place before the next line, since an unsupported service is
    // answered at once, inside this call.
    Await(std::move(callback));
    IsSupported() ? Service()->Login(getPermissions()) : OnLoginOver("", nullptr, NotSupported());
    return nullptr;
}

void PassportProvider::LogOut(ResultCallback callback) {
    Await(std::move(callback));
    IsSupported() ? Service()->Logout() : OnLogoutOver("", nullptr, NotSupported());
}

void PassportProvider::Await(ResultCallback callback) {
    SubscribeIfPossible();  // The service may be younger than the provider.
    // There is one slot: a new callback replaces the one that waits, and a null one leaves it. So
    // `LogOut(nullptr)` during a login lets the logout event answer the login's callback.
    if (callback) _callback = std::move(callback);
}

void PassportProvider::SubscribeIfPossible() {
    // `_subscribed` is set only once the service is supported, so earlier attempts do not use up
    // the chance. Later calls add no second pair of handlers.
    if (IsSupported() && !std::exchange(_subscribed, true)) Subscribe();
}

void PassportProvider::Subscribe() {
    Service()->OnLoginOver.Add({this, &PassportProvider::OnLoginOver});
    Service()->OnLogoutOver.Add({this, &PassportProvider::OnLogoutOver});
}

void PassportProvider::OnLoginOver(const std::string& name, const LoginInfoPtr& login, const ServiceErrorInfo& error) {
    // Success without login data is logged as a failure, but the callback still gets the error as
    // it came; `HandToken` deals with the null login.
    if (error.ErrorNumber != ServiceError::Success || !login) {
        L("登录失败: {0}", error.ErrorMessage);
    } else {
        L("登录成功, pluginId:{0}, userId:{1}, userName:{2}, userEmail:{3}", name, login->Id, login->Name,
          login->Email);
    }
    CallOnce(_callback, name, login, error);
}

void PassportProvider::OnLogoutOver(const std::string& name, const LoginInfoPtr& login, const ServiceErrorInfo& error) {
    error.ErrorNumber == ServiceError::Success ? L("解绑成功") : L("解绑失败: {0}", error.ErrorMessage);
    CallOnce(_callback, name, login, error);
}

void PassportProvider::OnReAuthTokenOver(const std::string& name, const LoginInfoPtr& login,
                                         const ServiceErrorInfo& error) {
    error.ErrorNumber == ServiceError::Success ? L("ReAuth成功") : L("ReAuth失败: {0}", error.ErrorMessage);
    // Answers the same slot as login and logout do.
    CallOnce(_callback, name, login, error);
}

}  // namespace MirelSDK
