#include "sdk/records/profile_common.h"

namespace MirelSDK::Profile {

// The interstitial count is only carried along in the document, and outlives a reset.
void ProfileCommon::ClearFields() {
    baseData.Clear();
    deviceData.Clear();
    channelData.Clear();
    serviceData.Clear();
    paymentData.Clear();
    AdCountResetTime.Clear();
    AdCountStageState.Clear();
    AdRewardWatchedCount.Clear();
    AdWatchedCountTotal.Clear();
    Extensions.Clear();
}

}  // namespace MirelSDK::Profile
