/*
 * Runs the in-app review as two routines that share `_playReviewInfo` and `_preparing`. `Prepare`
 * requests the review information and stores it; `Launch` waits for that, uses the information up
 * and falls back to `gotoPlayStore` when no review was shown.
 */
#include "sdk/services/service_google_play.h"

#include "sdk/core/utils_timer.h"
#include "sdk/services/on_main_thread.h"

namespace MirelSDK {

namespace {

// Shared by a waiting routine and the package's callback. Setting `error` is also what ends the
// wait.
struct ReviewAnswer {
    std::optional<ReviewError> error;  // None until the package has answered.
    ReviewInfo info;
};

ReviewPackage& Package() { return Engine::Current().Require<ReviewPackage>(); }

}  // namespace

void ServiceGooglePlay::ReviewPrepare() { UtilsTimer::Instance().StartRoutine(Prepare()); }

void ServiceGooglePlay::ReviewStart(Delegate<bool()> gotoPlayStore, Callback<bool> callback) {
    UtilsTimer::Instance().StartRoutine(Launch(std::move(gotoPlayStore), std::move(callback)));
}

Routine ServiceGooglePlay::Prepare() {
    // Keeps the service alive while the routine is suspended, since it touches members after the
    // wait.
    const auto keepAlive = shared_from_this();
    const auto answer = std::make_shared<ReviewAnswer>();
    Package().RequestReviewFlow(OnMainThread(Callback<ReviewError, const ReviewInfo&>(
        [answer](ReviewError error, const ReviewInfo& info) { *answer = {error, info}; })));
    // Set after the request, so a request that throws does not leave `Launch` waiting.
    _preparing = true;
    co_await Until([&] { return answer->error.has_value(); });

    if (answer->error == ReviewError::NoError) {
        _playReviewInfo = answer->info;
    } else {
        UtilsLog::L("In App Review ReviewPrepare Error : {0}", *answer->error);
    }
    _preparing = false;
}

Routine ServiceGooglePlay::Launch(Delegate<bool()> gotoPlayStore, Callback<bool> callback) {
    const auto keepAlive = shared_from_this();
    while (_preparing) co_await NextFrame();

    bool shown = false;
    // Taking the information out empties the field, so each preparation serves one launch, even a
    // failed one.
    if (const auto info = std::exchange(_playReviewInfo, std::nullopt)) {
        const auto answer = std::make_shared<ReviewAnswer>();
        Package().LaunchReviewFlow(
            *info, OnMainThread(Callback<ReviewError>([answer](ReviewError error) { answer->error = error; })));
        co_await Until([&] { return answer->error.has_value(); });

        shown = answer->error == ReviewError::NoError;
        if (shown) {
            UtilsLog::L("In App Review Launch With No Error");
        } else {
            UtilsLog::L("In App Review Launch Error : {0}", *answer->error);
        }
    } else {
        UtilsLog::E("In App Review Launch Error : _playReviewInfo is null (没有拉到信息)!");
    }
    if (!shown && gotoPlayStore) shown = gotoPlayStore();
    if (callback) callback(shown);
}

}  // namespace MirelSDK
