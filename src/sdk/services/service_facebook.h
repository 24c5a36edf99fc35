#pragma once

#include "platform/packages/facebook_package.h"
#include "sdk/events/ad_events.h"
#include "sdk/services/service_auth.h"
#include "sdk/services/service_base.h"
#include "sdk/services/service_track.h"

namespace MirelSDK {

/// Facebook login and app events. Events are dropped until `Start` has brought the package up.
class ServiceFacebook final : public ServiceBase, public IServiceTrack, public IServiceAuth {
public:
    using ServiceBase::Init;
    void Init(Config config) override;
    /// Called once ad mediation is ready.
    void Start() override;

    /// Tracking consent means something only on iOS.
    void SetATTStatus(bool /*enabled*/) {}
    void SetATTAuth(bool /*authorized*/) {}

    /// Whether a login is held and its token has not expired.
    bool CheckLoggedIn() override;
    /// While the package holds a valid token this succeeds at once, with no dialog.
    void Login(const std::vector<int>& allPermission) override;
    void Logout() override;
    /// Logs in again for the sake of a new token.
    void ReAuthToken(const std::vector<int>& allPermission);
    /// Logs in again with these permissions, and keeps the name and the e-mail.
    void ChangePermission(const std::vector<int>& allPermission);
    /// Fetches the name and the e-mail.
    void RefreshUserInfo();

    /// The advertising id.
    std::string GetTrackID() override;
    void Track(std::string_view eventName, const Parameters& dict = {}) override;
    void TrackAdRevenue(const AdRevenue& ad) override;
    void TrackAdEvent(AdType adType, AdEventType eventType);
    /// Test purchases are not sent.
    void TrackPurchase(const PurchaseRevenue& purchase) override;

    UserLoginEvent OnRefreshUserInfoOver;
    UserLoginEvent OnChangePermissionOver;
    UserLoginEvent OnReAuthAccessTokenOver;

private:
    using Result = FacebookPackage::Result;
    using LoginResult = std::optional<Result>;

    static FacebookPackage& Package();
    void OnInitialized();

    void LogInWith(const std::vector<int>& allPermission, void (ServiceFacebook::*answer)(const LoginResult&));
    void AuthCallback(const LoginResult& result);
    void ReAuthCallback(const LoginResult& result);
    void PermissionCallback(const LoginResult& result);
    void UserInfoCallback(const Result& result);
    void CompleteLogin(const FacebookPackage::AccessToken& token);
    void TakeToken(const FacebookPackage::AccessToken& token);
    void Raise(const UserLoginEvent& event, const ServiceErrorInfo& error = {}) const;
};

}  // namespace MirelSDK
