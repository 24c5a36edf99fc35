/*
 * Declares two login services whose outcome is steered by public fields. Requests copy or read
 * those fields, and the callbacks follow later. A Facebook login leaves a token behind that the
 * other calls rely on, whereas an Apple login leaves nothing behind and hands over `credential`.
 */
#pragma once

#include "platform/packages/apple_sign_in_package.h"
#include "platform/packages/facebook_package.h"
#include "sandbox/packages/simulated_package.h"

// The packages that a player logs in to. There is no dialog: the player agrees, unless `cancelling` is set.

namespace Mirel::Sandbox {

/// Grants whatever is asked for. App events go to the analytics file.
class SimulatedFacebook final : public Platform::FacebookPackage, public SimulatedPackage {
public:
    using SimulatedPackage::SimulatedPackage;

    void Init(Platform::Action done) override;
    // False until a successful `Init` has been carried out, and false again after a failing one.
    bool IsInitialized() const override { return _initialized; }
    std::string AppId() const override { return "sandbox-app"; }
    std::string Build() const override { return "sandbox"; }
    void ActivateApp() override { Record("start", ""); }

    // Returned as it is stored; its expiry is not checked here.
    std::optional<AccessToken> CurrentAccessToken() const override { return token; }
    void LogIn(Access access, const std::vector<std::string>& permissions, LoginCallback done) override;
    // Takes effect at once and has no callback.
    void LogOut() override { token.reset(); }
    void GraphGet(std::string_view query, Platform::Callback<const Result&> done) override;

    void LogAppEvent(std::string_view name, std::optional<float> value,
                     const Platform::Parameters& parameters) override;
    void LogPurchase(double amount, std::string_view currency, const Platform::Parameters& parameters) override;

    bool cancelling = false;
    bool losesResult = false;  ///< A login ends with no result at all.
    std::string userId = "fb-player";
    // Can be set beforehand to play a player who is already logged in.
    std::optional<AccessToken> token;
    // The access asked for by the latest `LogIn`, noted even when that login fails.
    std::optional<Access> lastAccess;

private:
    // What a request made now will end in. Both flags may show in one result.
    Result Outcome() const;

    bool _initialized = false;
};

class SimulatedAppleSignIn final : public Platform::AppleSignInPackage, public SimulatedPackage {
public:
    using SimulatedPackage::SimulatedPackage;

    bool IsPlatformSupported() const override;
    // The app must call this regularly, or no Apple request is ever answered.
    void Update() override;
    void GetCredentialState(std::string_view user, Platform::Callback<Platform::AppleCredentialState> done) override;
    void Login(Platform::Callback<const Platform::AppleCredential&> succeeded,
               Platform::Callback<Platform::AppleAuthorizationError, const std::string&> failed) override;

    bool cancelling = false;
    // What `GetCredentialState` reports, whichever user is asked about.
    Platform::AppleCredentialState credentialState = Platform::AppleCredentialState::Authorized;
    Platform::AppleCredential credential{"apple-player",
                                         {{"Sandbox Player", "player@apple.invalid", "apple-player", "sandbox-code"}}};

private:
    void Queue(Platform::Action answer);

    // Answers that are ready and wait for the next `Update`.
    std::vector<Platform::Action> _arrived;
};

}  // namespace Mirel::Sandbox
