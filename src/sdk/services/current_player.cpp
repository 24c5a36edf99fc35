#include "sdk/services/current_player.h"

#include "sdk/records/profile_common.h"
#include "sdk/records/profile_sections.h"

namespace MirelSDK {

std::shared_ptr<Profile::ProfileCommon> CurrentPlayer::Common() {
    return Profile::ProfileSections::Current().Find<Profile::ProfileCommon>();
}

uint64_t CurrentPlayer::Id() {
    const auto common = Common();
    return common ? common->PlayerId.Get() : 0;
}

std::optional<std::string> PlayerIdWatch::TakeChange() {
    const uint64_t playerId = CurrentPlayer::Id();
    if (playerId == 0 || std::exchange(_playerId, playerId) == playerId) return std::nullopt;
    return std::to_string(playerId);
}

}  // namespace MirelSDK
