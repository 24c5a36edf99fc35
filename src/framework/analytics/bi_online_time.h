#pragma once

#include <cstdint>

#include "framework/systems/system_base.h"

namespace Mirel::Framework {

/// A system for the game to run: it adds the time spent in the app to the common record, every minute and at quit, and
/// reports that total when the install passes 1, 3, 7, 15, 30, 60 and 90 days of age.
///
/// How far it has counted belongs to the run, so the one that a restarted game creates goes on from there. When it last
/// looked for a player's milestones is kept in the preferences for each player, and is on the disk before the day's
/// event goes, so that no later launch reports a day again. While it cannot be written, the day waits.
class BIOnlineTime final : public SystemBase {
public:
    static constexpr uint64_t INTERVAL = 60'000;  ///< Milliseconds.

    /// The profile must have been loaded. Until `Init` and after `Release`, `Update` counts nothing.
    void Init() override;
    void Update() override;
    void Release() override;

private:
    bool _counting = false;
};

}  // namespace Mirel::Framework
