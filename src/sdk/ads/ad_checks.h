#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/events/ad_events.h"

namespace MirelSDK {

/// Why an ad may not play, in the order in which the reasons are tried.
enum class AdCheckReason { None, ConfigDisable, Paid, Locked, MeetCap, CdGlobal, CdSingle, Unfilled, BlockOnce };
BOOST_DESCRIBE_ENUM(AdCheckReason, None, ConfigDisable, Paid, Locked, MeetCap, CdGlobal, CdSingle, Unfilled, BlockOnce)

/// Answers true to block the ad at that placement.
using AdCheckDelegate = Delegate<bool(const std::string& placementId)>;

/// The checks that stand between one type of ad and its play. A check may change the table while it runs.
class AdChecks {
public:
    /// Every reason starts with a check that blocks nothing.
    explicit AdChecks(AdType type);

    void Set(AdCheckReason reason, AdCheckDelegate check) { _checks[reason] = std::move(check); }
    void Remove(AdCheckReason reason) { _checks.erase(reason); }
    /// Empty when the reason has none.
    AdCheckDelegate Find(AdCheckReason reason) const;

    /// Runs the checks up to the first that blocks.
    std::optional<AdCheckReason> FirstBlock(const std::string& placementId) const;

private:
    AdType _type;
    std::map<AdCheckReason, AdCheckDelegate> _checks;
};

}  // namespace MirelSDK
