#pragma once

#include <cstdint>
#include <map>
#include <queue>
#include <string>

#include "platform/engine/routine.h"
#include "sdk/ads/ad_checks.h"
#include "sdk/core/singleton.h"
#include "sdk/services/ad_info.h"

namespace MirelSDK {

/// The game's one entry to rewarded and interstitial ads: it decides whether one may play, plays it, counts it in the
/// profile and reports it. Main thread only; the mediation's calls are brought there.
///
///     AdHub::Instance().Play(ShopEntry, AdType::Rewarded, "shop", [](bool watched, const std::string&) { ... });
class AdHub final : public Singleton<AdHub> {
public:
    using AdCheckDelegate = MirelSDK::AdCheckDelegate;
    /// Whether the ad was watched (a rewarded one: up to its reward), and a text that is always empty.
    using PlayCallback = Callback<bool, const std::string&>;

    /// `Hubs` calls it. Interstitials begin to load 2 s later, or as soon after as their `Paid` check lets them.
    void Init();

    /// Sets the check for one reason. Only `Interstitial` and `Rewarded` have checks, and only after `Init`.
    void RegisterFailDelegate(AdType type, AdCheckReason reason, AdCheckDelegate fail);
    void UnRegisterFailDelegate(AdType type, AdCheckReason reason);

    /// The name of the first reason that blocks the ad, or the empty text; "ConfigDisable" for a type without checks.
    /// Asking about an interstitial that nothing else blocks uses up `BlockOnce`.
    std::string CanPlay(AdType type, const std::string& placementId);

    /// Answers whether an ad is about to play; `cb` then hears of it in a later frame, unless another `Play` of the
    /// type has replaced it. `id` tells analytics where in the game the ad was offered.
    bool Play(int32_t id, AdType type, const std::string& placementId, PlayCallback cb);

    bool IsReady(AdType adType) const;
    /// An empty `AdInfo` when no ad of the type is loaded.
    AdInfo GetLoadedAd(AdType adType) const;

    /// Whether the next interstitial is refused, as it is after any ad and any purchase sheet. Reading clears it.
    bool BlockOnce() { return std::exchange(_mBlockOnce, false); }
    void SetBlockOnce(bool block) { _mBlockOnce = block; }

    // For the mediation service.
    void OnAdLoaded(const AdInfo& adInfo, AdResult result, const std::string& error);
    void OnAdPlayed(const AdInfo& adInfo, AdResult result, const std::string& error);
    void OnAdDisplayFailed(const AdInfo& adInfo);

private:
    struct Playing {
        int32_t id = 0;
        uint64_t startSeconds = 0;
        PlayCallback cb;
    };

    void InitFirst() override;
    void Update(float dt);
    Routine LoadFirstInterstitial();
    AdChecks* ChecksOf(AdType type);

    void EndPlay(AdType type, Callback<const Playing&> conclude);
    static void AddWatchCount(AdType type);
    static void TrackResult(const Playing& play, const MediatedAd& ad, bool success);

    std::map<AdType, AdInfo> _loadedAd;
    std::map<AdType, Playing> _playing;
    std::queue<Action> _callbackQueue;
    std::map<AdType, AdChecks> _checkReasons;
    bool _mBlockOnce = false;
};

}  // namespace MirelSDK
