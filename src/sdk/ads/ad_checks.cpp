/*
 * Keeps one delegate per reason in an ordered map and asks them in the order of the enum until one
 * answers true.
 */
#include "sdk/ads/ad_checks.h"

#include "sdk/core/utils_log.h"

namespace MirelSDK {

AdChecks::AdChecks(AdType type) : _type(type) {
    const AdCheckDelegate pass = [](const std::string&) { return false; };
    ForEachEnumerator<AdCheckReason>([&](std::string_view, AdCheckReason reason) { Set(reason, pass); });
}

AdCheckDelegate AdChecks::Find(AdCheckReason reason) const {
    const auto found = _checks.find(reason);
    return found == _checks.end() ? nullptr : found->second;
}

std::optional<AdCheckReason> AdChecks::FirstBlock(const std::string& placementId) const {
    for (auto next = _checks.begin(); next != _checks.end();) {
        // A copy, so that the delegate outlives a check that replaces or removes its own entry.
        const auto [reason, check] = *next;
        if (!check) {
            UtilsLog::L("{0} the delegate of {1} cannot be found", _type, reason);
        } else if (check(placementId)) {
            UtilsLog::L("{0} cannot play:{1}", _type, reason);
            return reason;
        }
        // Searched afresh by key, because the check may have erased the entry that `next` stood
        // on.
        next = _checks.upper_bound(reason);
    }
    return std::nullopt;
}

}  // namespace MirelSDK
