/*
 * Reduces a profile, whether live in the running app or stored as JSON, to the same plain map of
 * deeds and counts, so that the two can be compared.
 */
#include "tests/soak/save.h"

#include "platform/base/json.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_player_info.h"

namespace Mirel::Soak {

Save LoadedSave() {
    using namespace MirelSDK::Profile;
    Save save;
    for (const auto& [deed, times] : *ProfileHub::Instance().GetProfile<ProfilePlayerInfo>()->SettingData) {
        save[deed] = times;
    }
    return save;
}

Save SaveIn(std::string_view document) {
    const auto profile = Platform::JsonNode::Parse(document, "A save");
    const auto journal = profile.At("ProfilePlayerInfo").At("_SettingData");
    Save save;
    for (const auto& [deed, times] : journal.Members()) save[std::string(deed)] = times.As<int>();
    return save;
}

// Compares names only: a deed that both hold is dropped even if its counts differ. `save` is a
// copy, so the caller's map stays whole.
Save Without(Save save, const Save& other) {
    std::erase_if(save, [&](const auto& entry) { return other.contains(entry.first); });
    return save;
}

}  // namespace Mirel::Soak
