/*
 * Reads and raises the count of one item in the player's profile, which is looked up anew on each
 * call.
 */
#include "pantry.h"

#include <memory>

#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_dict.h"
#include "sdk/records/profile_player_info.h"

namespace Bakery {

using namespace MirelSDK::Profile;

namespace {

ProfileDict<int32_t, ItemData>& Items() { return *ProfileHub::Instance().GetProfile<ProfilePlayerInfo>()->ItemDataDic; }

}  // namespace

int Pantry::Count() {
    const std::shared_ptr<ItemData> item = Items().GetValueOrDefault(Cookies);
    return item ? item->Count.Get() : 0;
}

void Pantry::Add(int cookies) {
    // Count reads a missing entry as 0, but here one must exist before the lookup below is
    // dereferenced.
    if (!Items().ContainsKey(Cookies)) Items().Set(Cookies, std::make_shared<ItemData>());
    ItemData& item = *Items()[Cookies];
    item.ItemId = Cookies;
    item.Count += cookies;  // Counts as a change, so the save follows by itself.
}

}  // namespace Bakery
