#pragma once

#include <cstdint>
#include <string>

#include "platform/base/delegate.h"
#include "platform/engine/geometry.h"

namespace Mirel::Platform {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class BannerPosition { TopCenter, BottomCenter };

/// Which consent rules hold where the player is.
enum class ConsentGeography { Unknown, Gdpr, Other };

struct MediationConfiguration {
    std::string countryCode;
    ConsentGeography userGeography = ConsentGeography::Unknown;
};

/// What the mediation knows about one ad.
struct MediatedAd {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;  ///< The one given to `Show`.
    std::string format;     ///< In the mediation's words: "INTER", "REWARDED", "BANNER".
    double revenue = 0;     ///< US dollars.
};

struct AdLoadError {
    std::string message;
    int32_t networkErrorCode = 0;
    std::string networkErrorMessage;
};

/// The life of one format's ads. Those left empty are not called.
struct AdCallbacks {
    using OnAd = Callback<const MediatedAd&>;

    OnAd loaded;
    Callback<const AdLoadError&> loadFailed;
    OnAd displayFailed;
    OnAd displayed;
    OnAd clicked;
    OnAd rewardReceived;  ///< Before `hidden`, when the player has watched enough.
    OnAd hidden;
    OnAd revenuePaid;
};

/// AppLovin MAX. The runtime calls it on the main thread; it may call back on any.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Initialize(const std::string& sdkKey, Callback<const MediationConfiguration&> onInitialized) = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    /// Makes the device with this advertising id the only one that is served test ads.
    virtual void SetTestDevice(const std::string& advertisingId) = 0;

    /// Replaces the format's callbacks.
    virtual void Listen(AdFormat format, AdCallbacks callbacks) = 0;

    /// A full-screen ad is loaded, shown once, and must then be loaded anew. `Show` ends in `hidden` or
    /// `displayFailed`.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position, Color background) = 0;
};

}  // namespace Mirel::Platform
