/*
 * Reads and raises the coin item's count in the player's profile, found afresh on each call.
 */
#include "wallet.h"

#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_player_info.h"

namespace Mirel::Sample {

using namespace Profile;

namespace {

auto& Items() { return *ProfileHub::Instance().GetProfile<ProfilePlayerInfo>()->ItemDataDic; }

}  // namespace

int Wallet::Coins() {
    const auto item = Items().GetValueOrDefault(ITEMID::COIN);
    return item ? item->Count.Get() : 0;
}

void Wallet::Add(int coins) {
    // Coins reads a missing entry as 0, but here one must exist before the reference is taken.
    if (!Items().GetValueOrDefault(ITEMID::COIN)) Items().Set(ITEMID::COIN, std::make_shared<ItemData>());
    ItemData& item = *Items()[ITEMID::COIN];
    item.ItemId = ITEMID::COIN;
    item.Count += coins;
}

}  // namespace Mirel::Sample
