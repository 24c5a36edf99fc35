#pragma once

#include "sdk/account/passport_base.h"

namespace MirelSDK {

/// Facebook accounts. Supported when the service configuration lists Facebook.
class PassportFacebook final : public PassportBase<PassportFacebook> {
public:
    /// The preference that asks for a new token while it is 1.
    static constexpr std::string_view TokenKeyReAuth = "FBAccessTokenReauth";

    PassportFacebook();

    bool CheckTokenData(const std::optional<TokenData>& tokenData) const override;

    /// Has the player log in again if `TokenKeyReAuth` asks for it, and answers whether that has begun. The request
    /// stands until `callback` has been given a token.
    bool ReAuth(const TokenCallback& callback);

private:
    std::string_view GUID() const override { return "[Login-FB]"; }
    IServiceAuth* Service() const override;
    std::vector<int> getPermissions() const override;
    const std::string& AccountId(const Profile::ProfileCommon& common) const override;
    TokenData TokenOf(const ServiceLoginInfo& login) const override { return {.Token = login.Token}; }
    void PutToken(Protocol::SignInRequest& request, const TokenData& tokenData) const override;
    void Subscribe() override;

    ResultCallback ReAuthHandler(const TokenCallback& callback) const;
};

}  // namespace MirelSDK
