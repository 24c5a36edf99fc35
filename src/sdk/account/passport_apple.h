#pragma once

#include "sdk/account/passport_base.h"

namespace MirelSDK {

/// Apple accounts. Never supported on Android, where the service is not created.
class PassportApple final : public PassportBase<PassportApple> {
public:
    PassportApple();

    /// The server needs both the identity token and the authorisation code.
    bool CheckTokenData(const std::optional<TokenData>& tokenData) const override;

private:
    std::string_view GUID() const override { return "[Login-Apple]"; }
    IServiceAuth* Service() const override;
    const std::string& AccountId(const Profile::ProfileCommon& common) const override;
    TokenData TokenOf(const ServiceLoginInfo& login) const override { return {login.TokenApple, login.CodeApple}; }
    void PutToken(Protocol::SignInRequest& request, const TokenData& tokenData) const override;
};

}  // namespace MirelSDK
