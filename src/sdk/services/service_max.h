#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sdk/services/ad_info.h"
#include "sdk/services/current_player.h"
#include "sdk/services/service_base.h"

namespace MirelSDK {

/// Ad mediation through AppLovin MAX. It keeps an ad of each type loaded, shows them for `AdHub`, to which it reports
/// through `AdNews`, and tracks their revenue. The services that wait for MAX's consent flow start when it has started.
class ServiceMax final : public ServiceBase {
public:
    using ServiceBase::Init;

    /// A record of another type is logged, and the service then never starts. A type whose unit id the record leaves
    /// empty is warned of once, and never loads.
    void Init(Config config) override;
    void Update(float timeDelta) override;

    bool IsReady(AdType adType) const;
    /// Does nothing unless `IsReady`.
    void Play(AdType adType, const std::string& placement);

    /// Starts the loading of interstitials; rewarded ads load by themselves. Throws `RangeError` for `Banner` and
    /// above.
    void HandleLoad(AdType adType);

    void SetMuted(bool muted);
    /// Has test ads served to the device with this advertising id, unless it is empty.
    static void SetTestADID(const std::string& adid);

    /// Shows a banner at the bottom of the screen. For the game to call.
    void _InitializeBannerAds();

private:
    void OnSdkInitialized(const MediationConfiguration& configuration);
    void Listen(AdType type);
    void Load(AdType type);
    void OnLoadFailed(AdType type, const AdLoadError& error);
    void OnHidden(AdType type, const MediatedAd& ad);
    void OnRevenuePaid(const MediatedAd& ad);
    void Log(AdType type, std::string_view what) const;

    /// For the package: any thread may call the result, and `handle` runs on the main one while this service lives.
    template <class Argument, class Handle>
    Callback<const Argument&> Handler(Handle handle);

    std::map<AdType, std::string> _unitIdDict;
    std::string _countryCode;
    PlayerIdWatch _playerId;
    uint64_t _impressions = 0;
    bool _playSuccessRv = false;
    bool _interstitialWanted = false;
};

}  // namespace MirelSDK
