/*
 * Supplies the Apple side of the shared passport flow: which service to ask, which record field
 * holds the account, and how the token and code go into a sign-in request.
 */
#include "sdk/account/passport_apple.h"

#include "sdk/protocol/messages.h"
#include "sdk/records/profile_common.h"
#include "sdk/services/service_apple.h"
#include "sdk/services/service_hub.h"

namespace MirelSDK {

PassportApple::PassportApple()
    : PassportBase({.emptyToken = "GetToken: IsLoggedInAndEmptyToken", .gotToken = "GetToken 5"}) {}

IServiceAuth* PassportApple::Service() const {
    // Null on a platform without support, and also while the hub holds no such service.
    return ServiceApple::IsPlatformSupported() ? ServiceHub::Instance().ServiceApple.get() : nullptr;
}

const std::string& PassportApple::AccountId(const Profile::ProfileCommon& common) const {
    return common.AppleAccountId.Get();
}

bool PassportApple::CheckTokenData(const std::optional<TokenData>& tokenData) const {
    // With either part empty, `GetLoginRequest` gives no request.
    return tokenData && !tokenData->Token.empty() && !tokenData->Code.empty();
}

void PassportApple::PutToken(Protocol::SignInRequest& request, const TokenData& tokenData) const {
    request.set_apple_token(tokenData.Token);
    request.set_apple_auth_code(tokenData.Code);
}

}  // namespace MirelSDK
