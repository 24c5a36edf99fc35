/*
 * Logs the player in and keeps the login record, `_serviceLoginInfo`, in step with the package's
 * access token. `Login`, `ReAuthToken` and `ChangePermission` ask the package through `LogInWith`,
 * each with a callback of its own, and each callback reports through `Raise` on its own event.
 * `CompleteLogin` and `ReAuthCallback` make a fresh record, `Logout` drops it, and `TakeToken`
 * needs one to write into. Name and e-mail do not come with the token; `RefreshUserInfo` fetches
 * them separately into the same record.
 */
#include <algorithm>

#include "platform/engine/clock.h"
#include "sdk/services/on_main_thread.h"
#include "sdk/services/service_facebook.h"

namespace MirelSDK {

namespace {

using AccessToken = FacebookPackage::AccessToken;

bool Contains(const std::vector<std::string>& permissions, std::string_view permission) {
    return std::ranges::find(permissions, permission) != permissions.end();
}

// `BaseInfo` stands for two names, so {BaseInfo, Publish} gives public_profile, email and
// publish_actions. A code that matches none of the three adds nothing, and a repeated code repeats
// its names.
std::vector<std::string> PermissionNames(const std::vector<int>& codes) {
    std::vector<std::string> names;
    for (const int code : codes) {
        if (code == ServicePermission::BaseInfo) names.insert(names.end(), {"public_profile", "email"});
        if (code == ServicePermission::Publish) names.emplace_back("publish_actions");
        if (code == ServicePermission::FriendList) names.emplace_back("user_friends");
    }
    return names;
}

// Not an exact inverse of `PermissionNames`: `LoginToken` always comes first, and "email" without
// "public_profile" gives no code. The names public_profile, email and user_friends become
// LoginToken, BaseInfo and FriendList.
std::vector<int> PermissionCodes(const std::vector<std::string>& names) {
    std::vector<int> codes{ServicePermission::LoginToken};
    if (Contains(names, "public_profile")) codes.push_back(ServicePermission::BaseInfo);
    if (Contains(names, "publish") || Contains(names, "publish_actions")) codes.push_back(ServicePermission::Publish);
    if (Contains(names, "user_friends")) codes.push_back(ServicePermission::FriendList);
    return codes;
}

// A missing token and an expired one both come back empty, so callers need a single test. A token
// whose expiry equals the present moment already counts as expired.
std::optional<AccessToken> ValidToken(const FacebookPackage& package) {
    auto token = package.CurrentAccessToken();
    if (token && token->expiresAt <= Engine::Current().GetClock().UtcNow()) token.reset();
    return token;
}

// A missing key and a value that is not text both give an empty string.
std::string TextOf(const Parameters& values, std::string_view key) {
    const ParameterValue* value = values.Find(key);
    return value && value->AsText() ? *value->AsText() : "";
}

ServiceErrorInfo Cancelled(std::string text) { return {ServiceError::UserCanceled, 0, std::move(text)}; }
ServiceErrorInfo ChannelError(std::string text) { return {ServiceError::ChannelError, -1, std::move(text)}; }
ServiceErrorInfo NotLoggedIn() { return {ServiceError::NotLogin, 0, "should login first"}; }

constexpr const char* NoResult = "result is null, but token is illegal, this shouldn't happen";

}  // namespace

bool ServiceFacebook::CheckLoggedIn() {
    const bool isLoggedIn = ValidToken(Package()).has_value();
    L("FB IsLoggedIn is {0}", isLoggedIn);
    L("FB _mLoginProfile is {0}", DescribeLogin(_serviceLoginInfo));
    // A valid token is not enough by itself. While the record is null the answer is false, and
    // `Login` can then make the record from that token without a dialog.
    return isLoggedIn && _serviceLoginInfo;
}

void ServiceFacebook::Login(const std::vector<int>& allPermission) {
    L("ServiceFacebook.Login");
    const auto token = ValidToken(Package());
    if (!token) return LogInWith(allPermission, &ServiceFacebook::AuthCallback);
    L("ServiceFacebook.Login ----> there is a existing token");
    CompleteLogin(*token);
}

void ServiceFacebook::AuthCallback(const LoginResult& result) {
    if (!result) {
        L("ServiceFacebook.AuthCallback ----> result is null");
        return Raise(OnLoginOver, {ServiceError::Unknown, 0, NoResult});
    }
    if (result->cancelled) {
        L("ServiceFacebook.AuthCallback ----> login canceled");
        return Raise(OnLoginOver, Cancelled("user canceled"));
    }
    const auto token = ValidToken(Package());
    // The token decides, not the error text: with a valid token the login succeeds, and the text
    // is passed on only when there is none.
    if (!token) return Raise(OnLoginOver, ChannelError(result->error));
    CompleteLogin(*token);
}

void ServiceFacebook::CompleteLogin(const AccessToken& token) {
    // Must come before `TakeToken`, which writes through this pointer. Because the record is new,
    // the name and e-mail of an earlier login are not carried over.
    _serviceLoginInfo = std::make_shared<ServiceLoginInfo>();
    TakeToken(token);
    L("ServiceFacebook.AuthCallback ----> success");
    Raise(OnLoginOver);
}

void ServiceFacebook::Logout() {
    Package().LogOut();
    // Cleared before the event is raised, so a listener that calls `CheckLoggedIn` already gets
    // false.
    _serviceLoginInfo = nullptr;
    Raise(OnLogoutOver);
}

void ServiceFacebook::ReAuthToken(const std::vector<int>& allPermission) {
    L("ServiceFacebook ReAuthToken 1");
    LogInWith(allPermission, &ServiceFacebook::ReAuthCallback);
}

void ServiceFacebook::ReAuthCallback(const LoginResult& result) {
    if (!result)
        return Raise(OnReAuthAccessTokenOver, {ServiceError::Unknown, 0, Format("ReAuthCallback {0}", NoResult)});
    if (result->cancelled) {
        L("ServiceFacebook.ReAuthCallback ----> login canceled");
        return Raise(OnReAuthAccessTokenOver, Cancelled("ReAuthCallback user canceled"));
    }
    const auto token = ValidToken(Package());
    if (!token) {
        L("ServiceFacebook.ReAuthCallback ----> login error {0}", result->error);
        return Raise(OnReAuthAccessTokenOver, ChannelError(result->error));
    }
    // As in `CompleteLogin`, a new record is made, so name and e-mail have to be fetched again
    // after this.
    _serviceLoginInfo = std::make_shared<ServiceLoginInfo>();
    TakeToken(*token);
    Raise(OnReAuthAccessTokenOver);
}

void ServiceFacebook::ChangePermission(const std::vector<int>& allPermission) {
    L("ServiceFacebook.ChangePermission");
    LogInWith(allPermission, &ServiceFacebook::PermissionCallback);
}

void ServiceFacebook::PermissionCallback(const LoginResult& result) {
    if (!result) return Raise(OnChangePermissionOver, {ServiceError::Unknown, 0, NoResult});
    if (result->cancelled) {
        L("ServiceFacebook.PermissionCallback ----> permission canceled");
        return Raise(OnChangePermissionOver, Cancelled("user canceled"));
    }
    // Tested before the token, because the token of the earlier login may still be there and would
    // make a failed change look like a success.
    if (!result->error.empty()) {
        L("ServiceFacebook.PermissionCallback ----> permission error {0}", result->error);
        return Raise(OnChangePermissionOver, ChannelError(result->error));
    }
    const auto token = Package().CurrentAccessToken();
    // The record may have gone while the dialog was open, for instance through `Logout`. It is
    // reused here and not replaced, which is what keeps the name and the e-mail.
    if (!token || !_serviceLoginInfo) return Raise(OnChangePermissionOver, NotLoggedIn());
    TakeToken(*token);
    Raise(OnChangePermissionOver);
}

void ServiceFacebook::RefreshUserInfo() {
    L("ServiceFacebook.Refreshing LoginProfile");
    Package().GraphGet("/me?fields=name,id,email,picture", OnMainThread(this, &ServiceFacebook::UserInfoCallback));
}

void ServiceFacebook::UserInfoCallback(const Result& result) {
    if (result.cancelled) return Raise(OnRefreshUserInfoOver, Cancelled("canceled"));
    if (!result.error.empty()) return Raise(OnRefreshUserInfoOver, ChannelError(result.error));
    // The request may outlast the login, so the record is tested when the answer arrives and not
    // when it is asked for.
    if (!_serviceLoginInfo) return Raise(OnRefreshUserInfoOver, NotLoggedIn());
    // A field that the answer lacks overwrites the old value with an empty string.
    _serviceLoginInfo->Name = TextOf(result.values, "name");
    _serviceLoginInfo->Email = TextOf(result.values, "email");
    L("ServiceFacebook.Refreshing LoginProfile {0}  {1}", _serviceLoginInfo->Name, _serviceLoginInfo->Email);
    Raise(OnRefreshUserInfoOver);
}

void ServiceFacebook::LogInWith(const std::vector<int>& allPermission,
                                void (ServiceFacebook::*answer)(const LoginResult&)) {
    using Access = FacebookPackage::Access;
    const auto permissions = PermissionNames(allPermission);
    // One publish permission moves the whole request to publish access, the read permissions
    // included. {BaseInfo, Publish} asks for all three names under `Access::Publish`.
    const Access access = Contains(permissions, "publish_actions") ? Access::Publish : Access::Read;
    Package().LogIn(access, permissions, OnMainThread(this, answer));
}

// Needs a record that is not null, and leaves its name and e-mail untouched.
void ServiceFacebook::TakeToken(const AccessToken& token) {
    // Comes first, so that the log knows the token before any listener gets to see the record.
    UtilsLog::Conceal(token.text);
    _serviceLoginInfo->Token = token.text;
    _serviceLoginInfo->Id = token.userId;
    _serviceLoginInfo->Status = ServiceLoginStatus::Ok;
    _serviceLoginInfo->Permissions = PermissionCodes(token.permissions);
    for (const std::string& permission : token.permissions) L(permission);
}

// Called without an error, it passes a default `ServiceErrorInfo`, and that is how success is
// reported.
void ServiceFacebook::Raise(const UserLoginEvent& event, const ServiceErrorInfo& error) const {
    event(Name(), GetUserInfo(), error);
}

}  // namespace MirelSDK
