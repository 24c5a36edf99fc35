// A wallet for the sample game that writes down where each coin came from, so that a test can follow every deed from
// save to save. The entries are those that tests/soak/save.h describes.

#include "platform/base/format.h"
#include "platform/engine/clock.h"
#include "platform/packages/store.h"
#include "sandbox/game/wallet.h"
#include "sdk/core/utils_log.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_player_info.h"

namespace Mirel::Sample {

namespace {

constexpr int CoinsPerPack = 100;

auto& Journal() { return *Profile::ProfileHub::Instance().GetProfile<Profile::ProfilePlayerInfo>()->SettingData; }

std::string NameDeed(int coins) {
    Engine& engine = Engine::Current();
    if (coins == CoinsPerPack) return "paid " + engine.Require<Store>().Products().at(0)->transactionID;
    return Format("{0} {1}", coins == 1 ? "tap" : "ad", engine.GetClock().Elapsed().count());
}

}  // namespace

int Wallet::Coins() { return static_cast<int>(Journal().Count()); }

void Wallet::Add(int coins) {
    const std::string deed = NameDeed(coins);
    Journal().Set(deed, Journal().GetValueOrDefault(deed) + 1);
    UtilsLog::L("[Journal]" + deed);
}

}  // namespace Mirel::Sample
