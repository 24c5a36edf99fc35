/*
 * Takes an ad from offer to report. `Play` asks the type's checks, notes the play in `_playing`
 * and hands over to the mediation, whose news comes back through the listeners added in
 * `InitFirst`. `EndPlay` then drops the loaded ad and queues the conclusion, which `Update` runs
 * later: the count in the profile, the caller's callback and the analytics. `Init` has to come
 * before a play, because a type without a table of checks is refused.
 */
#include "sdk/ads/ad_hub.h"

#include "platform/base/numbers.h"
#include "sdk/core/utils_log.h"
#include "sdk/core/utils_time.h"
#include "sdk/core/utils_timer.h"
#include "sdk/device/utils_device.h"
#include "sdk/events/events.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_sections.h"
#include "sdk/services/service_hub.h"
#include "sdk/services/service_max.h"

namespace MirelSDK {

namespace {

constexpr float FirstInterstitialPollSeconds = 2;

ServiceMax* Mediation() { return ServiceHub::Instance().ServiceMax.get(); }

}  // namespace

void AdHub::InitFirst() {
    AdNews& news = AdNews::Current();
    news.loaded.Add({this, &AdHub::OnAdLoaded});
    news.played.Add({this, &AdHub::OnAdPlayed});
    news.displayFailed.Add({this, &AdHub::OnAdDisplayFailed});
}

void AdHub::Init() {
    // A second run would start another loading routine and add `Update` and the purchase
    // subscription once more.
    if (!_checkReasons.empty()) return;
    for (const AdType type : {AdType::Rewarded, AdType::Interstitial}) {
        // The first `type` is the key and the second constructs the `AdChecks`, whose passing
        // checks are in place before the ones below replace them.
        _checkReasons.emplace(type, type);
        RegisterFailDelegate(type, AdCheckReason::Unfilled,
                             [this, type](const std::string&) { return !IsReady(type); });
    }
    // `BlockOnce` is the last enumerator, so the flag is read and cleared after the other checks
    // have passed. An interstitial refused as `Unfilled` leaves it set for the next try.
    RegisterFailDelegate(AdType::Interstitial, AdCheckReason::BlockOnce,
                         [this](const std::string&) { return BlockOnce(); });

    UtilsTimer::Instance().StartRoutine(LoadFirstInterstitial());
    UtilsTimer::Instance().AddDelegate({this, &AdHub::Update});
    UtilsEvent::Subscribe<EventStartLaunchPurchase>([this](const EventStartLaunchPurchase&) { SetBlockOnce(true); });
}

Routine AdHub::LoadFirstInterstitial() {
    while (true) {
        co_await WaitSeconds(FirstInterstitialPollSeconds);
        const AdCheckDelegate paid = ChecksOf(AdType::Interstitial)->Find(AdCheckReason::Paid);
        // A `Paid` check that has been removed keeps the routine polling, just as one that blocks
        // does.
        if (paid && !paid("")) break;
    }
    if (ServiceMax* mediation = Mediation()) mediation->HandleLoad(AdType::Interstitial);
}

void AdHub::Update(float) {
    while (!_callbackQueue.empty()) {
        // Moved out and popped before it runs, so the action may itself add to the queue. What it
        // adds runs in this same loop.
        const Action action = std::move(_callbackQueue.front());
        _callbackQueue.pop();
        action.CallHeld();
    }
}

AdChecks* AdHub::ChecksOf(AdType type) {
    const auto found = _checkReasons.find(type);
    return found == _checkReasons.end() ? nullptr : &found->second;
}

void AdHub::RegisterFailDelegate(AdType type, AdCheckReason reason, AdCheckDelegate fail) {
    if (AdChecks* checks = ChecksOf(type)) return checks->Set(reason, std::move(fail));
    UtilsLog::L("{0} not support", type);
}

void AdHub::UnRegisterFailDelegate(AdType type, AdCheckReason reason) {
    if (AdChecks* checks = ChecksOf(type)) checks->Remove(reason);
}

std::string AdHub::CanPlay(AdType type, const std::string& placementId) {
    const AdChecks* checks = ChecksOf(type);
    const auto block = checks ? checks->FirstBlock(placementId) : AdCheckReason::ConfigDisable;
    return block ? ToText(*block) : "";
}

// `Play` relies on this having found the mediation, and calls it without a test of its own.
bool AdHub::IsReady(AdType adType) const {
    const ServiceMax* mediation = Mediation();
    return UtilsDevice::IsNetworkAvailable() && _loadedAd.contains(adType) && mediation && mediation->IsReady(adType);
}

AdInfo AdHub::GetLoadedAd(AdType adType) const {
    const auto found = _loadedAd.find(adType);
    return found == _loadedAd.end() ? AdInfo{} : found->second;
}

bool AdHub::Play(int32_t id, AdType type, const std::string& placementId, PlayCallback cb) {
    UtilsLog::L("[Ad] Try play:{0}-{1}", type, placementId);
    // The game may have replaced the check that asks whether an ad is ready.
    if (!CanPlay(type, placementId).empty() || !IsReady(type)) return false;

    // An entry whose play has not ended yet is reused, with a new id and start time.
    Playing& play = _playing[type];
    play.id = id;
    play.startSeconds = UtilsTime::TimeSeconds();
    if (cb) play.cb = std::move(cb);
    SetBlockOnce(true);
    // Comes after the entry is filled in, so that a result reported during this very call finds
    // its play.
    Mediation()->Play(type, placementId);
    return true;
}

void AdHub::OnAdLoaded(const AdInfo& adInfo, AdResult result, const std::string& error) {
    if (result != AdResult::Success || !error.empty()) return UtilsEvent::Send(EventAdLoadFail());
    _loadedAd[adInfo.Type] = adInfo;
}

void AdHub::OnAdPlayed(const AdInfo& adInfo, AdResult result, const std::string&) {
    // Runs from the queue after this method has returned, hence the copy of `adInfo`. The count
    // goes up first, so the callback already sees the new total.
    EndPlay(adInfo.Type, [adInfo, success = result == AdResult::Success](const Playing& play) {
        if (success) AddWatchCount(adInfo.Type);
        if (play.cb) play.cb(success, "");
        TrackResult(play, adInfo.Info.value_or(MediatedAd{}), success);
    });
}

void AdHub::OnAdDisplayFailed(const AdInfo& adInfo) {
    EndPlay(adInfo.Type, [](const Playing& play) {
        if (play.cb) play.cb(false, "");
    });
}

// Taking the entry out at once means that a second report of the same play queues nothing, and
// that a new `Play` before the next `Update` cannot touch the one that ended.
void AdHub::EndPlay(AdType type, Callback<const Playing&> conclude) {
    _loadedAd.erase(type);
    if (const auto ended = _playing.extract(type)) {
        _callbackQueue.emplace([conclude = std::move(conclude), play = ended.mapped()] { conclude(play); });
    }
}

void AdHub::AddWatchCount(AdType type) {
    const auto common = Profile::ProfileSections::Current().Find<Profile::ProfileCommon>();
    if (!common) return;
    if (type == AdType::Rewarded) {
        // With a reset time of 1000, an ad at 1000 still adds to the old count; one at 1001 zeroes
        // both counters, moves the reset time on and is counted as 1. The total per type below is
        // not reset.
        if (common->AdCountResetTime < UtilsTime::TimeSeconds()) {
            common->AdCountResetTime = UtilsTime::TimeSecondsOffsetUtc(1, 0);
            common->AdCountStageState = 0;
            common->AdRewardWatchedCount = 0;
        }
        ++common->AdRewardWatchedCount;
    }
    const int32_t total = AddClamped(common->AdWatchedCountTotal->GetValueOrDefault(ToText(type)), 1);
    common->AdWatchedCountTotal->Set(ToText(type), total);
    UtilsEvent::Send(EventAdSuccess(type, total));
}

// The subtraction is unsigned: with a start of 100 and a clock put back to 95, the maximum gives
// 100 - 100 = 0 instead of wrapping to a huge number.
void AdHub::TrackResult(const Playing& play, const MediatedAd& ad, bool success) {
    // A heartbeat may have put the clock back while the ad played.
    const uint64_t seconds = std::max(UtilsTime::TimeSeconds(), play.startSeconds) - play.startSeconds;
    ServiceHub& services = ServiceHub::Instance();
    services.TrackEvent("ad_result", {{"enter_id", play.id},
                                      {"ad_unit_id", ad.adUnitId},
                                      {"network_name", ad.networkName},
                                      {"networkplacement", ad.networkPlacement},
                                      {"ad_result", success ? 1 : 0},
                                      {"playtimes", seconds}});
    services.UserSet({{"ad_time_last", UtilsTime::TimeMilliseconds()}});
    services.UserAdd({{"ad_times", 1}});
}

}  // namespace MirelSDK
