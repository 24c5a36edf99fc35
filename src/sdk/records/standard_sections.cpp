/*
 * Builds the section list for the profile; a new section type joins it through its header and an
 * entry in the list.
 */
#include "sdk/records/standard_sections.h"

#include "sdk/records/level_base_data.h"
#include "sdk/records/profile_activity.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_merge.h"
#include "sdk/records/profile_player_info.h"
#include "sdk/records/profile_system.h"

namespace MirelSDK::Profile {

ProfileSections::List CreateStandardSections() {
    // Separate calls share no objects, so each list can be filled on its own.
    return {
        std::make_shared<ProfileCommon>(),   std::make_shared<ProfileSystem>(),     std::make_shared<ProfileMerge>(),
        std::make_shared<ProfileActivity>(), std::make_shared<ProfilePlayerInfo>(), std::make_shared<LevelBaseData>(),
    };
}

}  // namespace MirelSDK::Profile
