/*
 * Declares two simulated packages that turn calls into records or callback answers, with public
 * fields through which the message answer is set and the push token read back.
 */
#pragma once

#include "platform/packages/ai_help_package.h"
#include "platform/packages/review_package.h"
#include "sandbox/packages/simulated_package.h"

// The packages through which a player speaks to us. In place of showing a screen they write to the analytics file.

namespace Mirel::Sandbox {

class SimulatedAIHelp final : public Platform::AIHelpPackage, public SimulatedPackage {
public:
    using SimulatedPackage::SimulatedPackage;

    void Init(std::string_view domain, std::string_view appId, Listener listener) override;
    void Login(std::string_view userId) override { Record("user_id", userId); }
    void Show(std::string_view entranceId) override { Record("show", entranceId); }
    void FetchUnreadCounts() override;
    // Keeps the latest token only and, unlike `Login` and `Show`, records nothing.
    void SetFirebasePushToken(std::string_view token) override { pushToken = token; }

    // Handed unchanged to `onMessageArrival` unless `failing`, so it has to be JSON that the
    // listener can read.
    std::string messageArrival = R"({"msgCount": 0})";
    std::string pushToken;

private:
    Listener _listener;
};

class SimulatedReview final : public Platform::ReviewPackage, public SimulatedPackage {
public:
    using SimulatedPackage::SimulatedPackage;

    void RequestReviewFlow(Platform::Callback<Platform::ReviewError, const Platform::ReviewInfo&> done) override;
    void LaunchReviewFlow(const Platform::ReviewInfo& info, Platform::Callback<Platform::ReviewError> done) override;

private:
    // Grows with each granted request, so that tickets from one object differ.
    int _tickets = 0;
};

}  // namespace Mirel::Sandbox
