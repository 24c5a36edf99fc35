/*
 * Plays the logins of Facebook and Apple. Facebook's answers go through the courier, while Apple's
 * wait in a list until the app calls `Update`, and then run on the caller's thread. The outcome is
 * settled when the request is made, so flags changed afterwards affect only later requests.
 */
#include "sandbox/packages/simulated_sign_in.h"

#include "platform/device/device.h"
#include "platform/engine/clock.h"

namespace Mirel::Sandbox {

using namespace Platform;

namespace {

constexpr std::chrono::days TokenLifetime(60);

}  // namespace

void SimulatedFacebook::Init(Action done) {
    // `done` is called after a failure too; only `IsInitialized` tells the two apart. The flag is
    // set before the callback goes out.
    Later([this, done, succeeds = !failing] {
        _initialized = succeeds;
        CallBack(done);
    });
}

FacebookPackage::Result SimulatedFacebook::Outcome() const {
    return {.cancelled = cancelling, .error = failing ? "Facebook could not be reached" : ""};
}

void SimulatedFacebook::LogIn(Access access, const std::vector<std::string>& permissions, LoginCallback done) {
    lastAccess = access;
    // No token is granted here, and an earlier one stays.
    if (losesResult) return Answer(done, std::nullopt);
    Later([this, permissions, done, result = Outcome()] {
        // The local server takes a token's text for the id of its user.
        if (!result.cancelled && result.error.empty()) {
            // Stored before the callback, so that the token is there when the app hears of it.
            // `userId` is read now, not when the login was requested. A cancelled or failed login
            // keeps the old token.
            token = {userId, userId, permissions, GetEngine().GetClock().UtcNow() + TokenLifetime};
        }
        CallBack(done, result);
    });
}

void SimulatedFacebook::GraphGet(std::string_view /*query*/, Callback<const Result&> done) {
    Result result = Outcome();
    // The id comes from the token, not from `userId`: log in as "fb-player", change `userId`, and
    // the profile still says "fb-player". Without a token the result has no values.
    if (token)
        result.values = {{"name", "Sandbox Player"}, {"id", token->userId}, {"email", "player@facebook.invalid"}};
    Answer(std::move(done), result);
}

void SimulatedFacebook::LogAppEvent(std::string_view name, std::optional<float> value, const Parameters& parameters) {
    Parameters all = parameters;
    // Set after the copy, so it takes the place of a "value" among the parameters.
    if (value) all.Set("value", *value);
    Record("event", name, all);
}

void SimulatedFacebook::LogPurchase(double amount, std::string_view currency, const Parameters& parameters) {
    Parameters all = parameters;
    all.Set("amount", amount);
    all.Set("currency", currency);
    Record("purchase", "", all);
}

bool SimulatedAppleSignIn::IsPlatformSupported() const { return !GetEngine().Require<Device>().Facts().isAndroid; }

void SimulatedAppleSignIn::Queue(Action answer) {
    // Added on the main thread, where `Update` reads the list.
    Later([this, answer] { _arrived.push_back(answer); });
}

void SimulatedAppleSignIn::Update() {
    // The list is emptied first, so an answer that itself calls `Update` does not run the same
    // answers again.
    for (const Action& answer : std::exchange(_arrived, {})) answer();
}

void SimulatedAppleSignIn::GetCredentialState(std::string_view /*user*/, Callback<AppleCredentialState> done) {
    // A failing check is never answered.
    if (!failing) Queue([done, state = credentialState] { done(state); });
}

void SimulatedAppleSignIn::Login(Callback<const AppleCredential&> succeeded,
                                 Callback<AppleAuthorizationError, const std::string&> failed) {
    // Cancelling wins when both flags are set.
    if (cancelling) return Queue([failed] { failed(AppleAuthorizationError::Canceled, "The player cancelled"); });
    if (failing) return Queue([failed] { failed(AppleAuthorizationError::Failed, "Apple could not be reached"); });
    Queue([succeeded, given = credential] { succeeded(given); });
}

}  // namespace Mirel::Sandbox
