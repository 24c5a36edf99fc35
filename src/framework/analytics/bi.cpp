/*
 * Passes analytics calls on to the service hub and adds two things of its own. Init hands the
 * analytics service a function that gathers the game state from the profile, and subscribes to
 * revenue and ad events. Those handlers compare running totals with fixed milestones and send a
 * market event when one is reached.
 */
#include "framework/analytics/bi.h"

#include "sdk/events/ad_events.h"
#include "sdk/events/server_events.h"
#include "sdk/records/level_base_data.h"
#include "sdk/records/profile_merge.h"
#include "sdk/records/profile_player_info.h"
#include "sdk/records/profile_sections.h"
#include "sdk/services/service_hub.h"
#include "sdk/services/service_thinking_analytics.h"

namespace Mirel::Framework {

using namespace Profile;

namespace {

// In cents, highest first, so a purchase that passes several totals reports the largest one first.
constexpr uint64_t PurchaseTotalsInCents[] = {9999, 8999, 7999, 6999, 5999, 4999, 3999,
                                              2999, 1999, 1499, 999,  499,  299};
// The event name in OnAdSuccess spells out this number, so the two must change together.
constexpr int32_t ReportedInterstitial = 3;
constexpr int32_t HomeLevel = 201;

// Whatever the profile lacks counts as 0: a gap in it must not stop every event.
Parameters GameState() {
    const auto player = ProfileSections::Current().Find<ProfilePlayerInfo>();
    const auto merge = ProfileSections::Current().Find<ProfileMerge>();
    const auto tiles = ProfileSections::Current().Find<LevelBaseData>();

    const int32_t level = player ? player->Level.Get() : 0;
    // Gives 0 if the player record, its item dictionary or the item itself is absent.
    const auto countOf = [&](int32_t itemId) {
        const auto item = player && player->ItemDataDic ? player->ItemDataDic->GetValueOrDefault(itemId) : nullptr;
        return item ? item->Count.Get() : 0;
    };
    const auto home = merge && merge->LevelDataDic ? merge->LevelDataDic->GetValueOrDefault(HomeLevel) : nullptr;
    const bool hasBoxes = merge && merge->TreasureData && merge->TreasureData->UnClaimedLevelList;
    // With MaxLevel 100, level 101 is endless and level 100 is not. A MaxLevel of 0 never counts
    // as endless.
    const bool isEndless = tiles && tiles->MaxLevel > 0 && tiles->MaxLevel < level;

    return {{"level", level},
            {"diamond_count", countOf(ITEMID::DIAMOND)},
            {"gold_count", countOf(ITEMID::COIN)},
            {"box_count", hasBoxes ? merge->TreasureData->UnClaimedLevelList->Count() : 0},
            {"land_count", home ? home->UnlockLandCount.Get() : 0},
            {"energyvalue", countOf(ITEMID::POWER)},
            {"heal_count", home ? home->HealCount.Get() : 0},
            {"vancant_land_count", home ? home->VancantLandCount.Get() : 0},
            {"endlesslevel", isEndless ? tiles->EndLessLevel.Get() : 0}};
}

void OnRevenueChange(const EventOnRevenueChange& arg) {
    if (arg.addRevenue == 0) return;
    const uint64_t newTotal = arg.oldRevenue + arg.addRevenue;
    UtilsLog::L("TrackRevenue : oldTotal : {0}, newTotal : {1}", arg.oldRevenue, newTotal);
    for (const uint64_t total : PurchaseTotalsInCents) {
        // The old total is excluded and the new one included, so each milestone is reported by the
        // one purchase that reaches it. Going from 250 to 550 reports 499 and 299; a later step
        // from 550 repeats neither.
        if (arg.oldRevenue < total && total <= newTotal) BI::TrackEventMarket(Format("purchase_all_{0}", total));
    }
}

void OnAdSuccess(const EventAdSuccess& arg) {
    UtilsLog::L("OnAdSuccess, t:{0}, count:{1}", arg.AdType, arg.WatchedCountTotal);
    // Tests for equality, so that higher counts do not send the event again.
    if (arg.AdType == AdType::Interstitial && arg.WatchedCountTotal == ReportedInterstitial) {
        BI::TrackEventMarket("interstitial_3");
    }
}

}  // namespace

void BI::Init() {
    // Without this service the game state is not attached, but the milestone handlers below are
    // still subscribed.
    if (const auto& analytics = ServiceHub::Instance().ServiceThinkingAnalytics) {
        analytics->GetCustomSuperProperties = &GameState;
    }
    UtilsEvent::Subscribe<EventOnRevenueChange>(&OnRevenueChange);
    UtilsEvent::Subscribe<EventAdSuccess>(&OnAdSuccess);
}

void BI::SetSuperProperty(std::string_view k, ParameterValue v) {
    ServiceHub::Instance().SetSuperProperties({{k, std::move(v)}});
}

void BI::TrackEvent(std::string_view eventName, const Parameters& args) {
    ServiceHub::Instance().TrackEvent(eventName, args);
}

void BI::TrackEventMarket(std::string_view eventName, const Parameters& args) {
    ServiceHub::Instance().TrackEventMarket(eventName, args);
}

}  // namespace Mirel::Framework
