#pragma once

#include <cstdint>

#include "platform/engine/engine.h"
#include "sdk/core/prelude.h"

namespace MirelSDK::Profile {

/// What records and containers tell the profile store. Game code reads it through `ProfileHub`. Main thread only.
struct ProfileChanges {
    static ProfileChanges& Current() { return Engine::Current().State<ProfileChanges>(); }

    /// Counts one change, which may ask not to wait for the store's timers.
    static void Report(bool saveSoon = false, bool pushSoon = false) {
        ProfileChanges& changes = Current();
        ++changes.localVersion;
        if (saveSoon) changes.syncForce = true;
        if (pushSoon) changes.syncForceRemote = true;
    }

    uint64_t localVersion = 0;
    bool syncForce = false;
    bool syncForceRemote = false;
};

}  // namespace MirelSDK::Profile
