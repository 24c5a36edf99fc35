#pragma once

#include "platform/packages/parameters.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Analytics for the UI, the loading code and the game. Main thread only.
///
///     BI::TrackEvent("level_won", {{"level", 3}, {"stars", 2}});
class BI {
public:
    /// From now on events carry the state of the game, and the milestones of spending and of watching ads are reported.
    static void Init();

    static void SetSuperProperty(std::string_view k, ParameterValue v);
    static void TrackEvent(std::string_view eventName, const Parameters& args = {});
    static void TrackEventMarket(std::string_view eventName, const Parameters& args = {});
};

}  // namespace Mirel::Framework
