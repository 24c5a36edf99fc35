/*
 * Plays the support and review packages without any screen: calls are recorded or answered through
 * their callbacks, and `failing` turns the answers into failures or empty JSON.
 */
#include "sandbox/packages/simulated_support.h"

namespace Mirel::Sandbox {

using namespace Platform;

void SimulatedAIHelp::Init(std::string_view domain, std::string_view /*appId*/, Listener listener) {
    // Kept before the answer below, which goes to its callbacks, as do those of later
    // `FetchUnreadCounts` calls.
    _listener = std::move(listener);
    Record("start", domain);
    Answer(_listener.onInitialized, Parameters{{"isSuccess", !failing}}.ToJson());
}

void SimulatedAIHelp::FetchUnreadCounts() {
    Answer(_listener.onMessageArrival, failing ? "{}" : messageArrival);
    Answer(_listener.onUnreadTaskCount, failing ? "{}" : R"({"taskCount": 0})");
}

void SimulatedReview::RequestReviewFlow(Callback<ReviewError, const ReviewInfo&> done) {
    if (failing) return Answer(std::move(done), ReviewError::ErrorRequestingFlow, {});
    // Counted up before use, so the first ticket is "1"; a failed request uses none.
    Answer(std::move(done), ReviewError::NoError, {std::to_string(++_tickets)});
}

void SimulatedReview::LaunchReviewFlow(const ReviewInfo& info, Callback<ReviewError> done) {
    if (!failing) Record("show", info.ticket);
    Answer(std::move(done), failing ? ReviewError::ErrorLaunchingFlow : ReviewError::NoError);
}

}  // namespace Mirel::Sandbox
