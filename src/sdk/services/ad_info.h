#pragma once

#include <optional>
#include <string>

#include "platform/base/signal.h"
#include "platform/packages/ad_mediation.h"
#include "sdk/events/ad_events.h"

namespace MirelSDK {

enum class AdResult { Unknown, Success };

struct AdInfo {
    std::string Name;  ///< The mediation's.
    AdType Type = AdType::Unknown;
    std::optional<MediatedAd> Info;  ///< Absent for a load that failed.
};

/// What the mediation service tells the ad hub, on the main thread. The text is empty unless something has failed.
struct AdNews {
    static AdNews& Current() { return Engine::Current().State<AdNews>(); }

    Signal<const AdInfo&, AdResult, const std::string&> loaded;
    Signal<const AdInfo&, AdResult, const std::string&> played;
    Signal<const AdInfo&> displayFailed;
};

}  // namespace MirelSDK
