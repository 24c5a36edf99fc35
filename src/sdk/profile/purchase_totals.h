#pragma once

#include "sdk/events/server_events.h"

namespace MirelSDK::Profile {

/// Adds a verified purchase to the totals of the common record, reports it, and sends `EventOnRevenueChange`.
/// Throws `DataError`, before it counts anything, when the order's price is no amount that could have been paid.
void OnIAPSuccess(const EventIAPSuccess& purchase);

}  // namespace MirelSDK::Profile
