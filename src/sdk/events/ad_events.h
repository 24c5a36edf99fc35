#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

#include "sdk/core/utils_event.h"

namespace MirelSDK {

enum class AdType { Unknown, Interstitial, Rewarded, Banner, Count };
BOOST_DESCRIBE_ENUM(AdType, Unknown, Interstitial, Rewarded, Banner, Count)

enum class AdEventType { Impression, Click };
BOOST_DESCRIBE_ENUM(AdEventType, Impression, Click)

/// An ad has been watched, and counted in the profile.
struct EventAdSuccess : IEvent {
    EventAdSuccess(MirelSDK::AdType adType, int32_t watchedCountTotal)
        : AdType(adType), WatchedCountTotal(watchedCountTotal) {}

    MirelSDK::AdType AdType;
    int32_t WatchedCountTotal;  ///< Of this type, for all time.
};

}  // namespace MirelSDK
