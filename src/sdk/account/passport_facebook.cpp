#include "sdk/account/passport_facebook.h"

#include "platform/device/preferences.h"
#include "sdk/core/project_config.h"
#include "sdk/protocol/messages.h"
#include "sdk/records/profile_common.h"
#include "sdk/services/service_facebook.h"
#include "sdk/services/service_hub.h"

namespace MirelSDK {

PassportFacebook::PassportFacebook()
    : PassportBase({.emptyToken = "GetToken: IsLoggedInAndEmptyFacebookToken", .gotToken = "GetToken5"}) {}

IServiceAuth* PassportFacebook::Service() const { return ServiceHub::Instance().ServiceFacebook.get(); }

void PassportFacebook::Subscribe() {
    PassportBase::Subscribe();
    ServiceHub::Instance().ServiceFacebook->OnReAuthAccessTokenOver.Add({this, &PassportFacebook::OnReAuthTokenOver});
}

std::vector<int> PassportFacebook::getPermissions() const {
    const ProjectConfig& config = ProjectConfig::Instance();
    std::vector<int> codes;
    if (config.kUserPermissionLoginToken) codes.push_back(ServicePermission::LoginToken);
    if (config.kUserPermissionBasicInfo) codes.push_back(ServicePermission::BaseInfo);
    if (config.kUserPermissionPublish) codes.push_back(ServicePermission::Publish);
    if (config.kUserPermissionFriendList) codes.push_back(ServicePermission::FriendList);
    return codes;
}

const std::string& PassportFacebook::AccountId(const Profile::ProfileCommon& common) const {
    return common.FacebookId.Get();
}

bool PassportFacebook::CheckTokenData(const std::optional<TokenData>& tokenData) const {
    return tokenData && !tokenData->Token.empty();
}

void PassportFacebook::PutToken(Protocol::SignInRequest& request, const TokenData& tokenData) const {
    request.set_fb_token(tokenData.Token);
}

bool PassportFacebook::ReAuth(const TokenCallback& callback) {
    L("ReAuth1: {0}", IsLogin());
    if (Preferences::Current().GetInt(TokenKeyReAuth) != 1 || !IsSupported()) return false;
    L("ReAuth2: ");
    ServiceHub::Instance().TrackEvent("FacebookReAuthPop");
    Await(callback ? ReAuthHandler(callback) : nullptr);
    L("ReAuth3");
    ServiceHub::Instance().ServiceFacebook->ReAuthToken(getPermissions());
    L("ReAuth4");
    return true;
}

PassportProvider::ResultCallback PassportFacebook::ReAuthHandler(const TokenCallback& callback) const {
    return [this, callback](const std::string& name, const LoginInfoPtr& login, const ServiceErrorInfo& error) {
        L("ReAuth plugInId {0} userInfo {1} error {2}", name, DescribeLogin(login), error.ToString());
        if (error.ErrorNumber != ServiceError::Success || !login) {
            E("ReAuth: {0}", error.ErrorMessage);
            ServiceHub::Instance().TrackEvent("FacebookReAuthFailure");
            return callback(std::nullopt);
        }
        L("ReAuth5");
        Preferences::Current().SetInt(TokenKeyReAuth, 0);
        ServiceHub::Instance().TrackEvent("FacebookReAuthSuccess");
        callback(TokenOf(*login));
    };
}

}  // namespace MirelSDK
