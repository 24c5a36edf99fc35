#pragma once

#include "sdk/events/server_events.h"

namespace MirelSDK {

/// Finds out whether the app itself should be updated. Main thread only.
class UtilsAppUpdate {
public:
    /// Asks the server for the build it recommends, and returns at once. The outcome is sent as `EventCheckUpdate`;
    /// nothing is sent when the request fails or the answer makes no sense.
    static void SyncAppVersionUpdateInfo();

    /// The most urgent outcome of this run's checks.
    static NativeVersionStatus versionStatus();
};

}  // namespace MirelSDK
