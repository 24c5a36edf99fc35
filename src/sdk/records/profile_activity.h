/*
 * Stores the state of the live events in one section, with `ProfileActivity` at the root. Five
 * event records hang from it, and each of them embeds the same `ActivityBaseData` next to its own
 * scores, times and claim states. Computer-played opponents are kept once, in groups beside the
 * events, and a ranking line names its opponent by `RobotId`. Data moves through the `Fields`
 * tables from the root to the innermost record. No event logic runs here: the game moves states
 * forward and keeps ids and scores in agreement.
 */
#pragma once

#include "sdk/records/profile_list.h"

// The live events. What the values mean is up to the game.

namespace MirelSDK::Profile {

/// What the record of every event begins with.
struct ActivityBaseData final : ProfileRecord<ActivityBaseData> {
    // Events hold this record as a member instead of inheriting it, so its keys sit in an object
    // of their own under `_ActivityData` and can't clash with the event's keys.
    Saved<int32_t> ActivityType;
    Saved<int32_t> ConfigId;
    Saved<int32_t> ActivityState;
    Nested<ProfileList<int32_t>> ActivityRecord;

    static constexpr auto Fields = std::tuple{
        Field{"_ActivityType", &ActivityBaseData::ActivityType},
        Field{"_ConfigId", &ActivityBaseData::ConfigId},
        Field{"_ActivityState", &ActivityBaseData::ActivityState},
        Field{"_ActivityRecord", &ActivityBaseData::ActivityRecord},
    };
};

/// One line of an event's ranking.
struct RankInfo final : ProfileRecord<RankInfo> {
    // Only the id is kept in a ranking line. The nickname and avatar come from the `RobotData`
    // with the same id, so that record has to outlive the rankings that mention it.
    Saved<int32_t> RobotId;
    Saved<int32_t> Score;
    // Kept beside `Score` so that the change survives a restart: 20 before and 30 now is a gain of
    // 10.
    Saved<int32_t> ScoreBefore;

    static constexpr auto Fields = std::tuple{
        Field{"_RobotId", &RankInfo::RobotId},
        Field{"_Score", &RankInfo::Score},
        Field{"_ScoreBefore", &RankInfo::ScoreBefore},
    };
};

/// An opponent played by the game.
struct RobotData final : ProfileRecord<RobotData> {
    Saved<int32_t> RobotId;
    Saved<int32_t> GroupId;
    Saved<int32_t> RobotType;
    Saved<uint64_t> RefreshTime;
    // The ranking lines have a `Score` of their own; nothing here copies one to the other.
    Saved<int32_t> Score;
    Saved<int32_t> ScoreLimit;
    // Bytes that are not valid UTF-8 don't survive the document: the writer puts U+FFFD in their
    // place.
    SavedText NickName;
    SavedText UID;
    Saved<int32_t> AvatarId;
    Saved<int32_t> FrameId;
    Saved<int32_t> BadgeId;

    static constexpr auto Fields = std::tuple{
        Field{"_RobotId", &RobotData::RobotId},     Field{"_GroupId", &RobotData::GroupId},
        Field{"_RobotType", &RobotData::RobotType}, Field{"_RefreshTime", &RobotData::RefreshTime},
        Field{"_Score", &RobotData::Score},         Field{"_ScoreLimit", &RobotData::ScoreLimit},
        Field{"_NickName", &RobotData::NickName},   Field{"_UID", &RobotData::UID},
        Field{"_AvatarId", &RobotData::AvatarId},   Field{"_FrameId", &RobotData::FrameId},
        Field{"_BadgeId", &RobotData::BadgeId},
    };
};

struct RobotGroupData final : ProfileRecord<RobotGroupData> {
    // The robots inside carry a `GroupId` as well. Moving a robot to another group means changing
    // its own id along with the list it is in.
    Saved<int32_t> GroupId;
    Nested<ProfileList<RobotData>> RobotDatas;

    static constexpr auto Fields =
        std::tuple{Field{"_GroupId", &RobotGroupData::GroupId}, Field{"_RobotDatas", &RobotGroupData::RobotDatas}};
};

struct ActHorseRacingData final : ProfileRecord<ActHorseRacingData> {
    Nested<ActivityBaseData> ActivityData;
    Saved<int32_t> HorseState;
    Saved<int32_t> HorseStage;
    Saved<int32_t> StartLevel;
    Saved<int32_t> Score;
    Saved<uint64_t> StartTime;
    // Uses the same line type as the archery event, but the lists are separate, so one robot can
    // have a different score in each.
    Nested<ProfileList<RankInfo>> RankInfos;
    // Stored as a number, as in `ArcheryData`, although the name reads like a yes or no.
    Saved<int32_t> HasPopupHelpPanel;

    static constexpr auto Fields = std::tuple{
        Field{"_ActivityData", &ActHorseRacingData::ActivityData},
        Field{"_HorseState", &ActHorseRacingData::HorseState},
        Field{"_HorseStage", &ActHorseRacingData::HorseStage},
        Field{"_StartLevel", &ActHorseRacingData::StartLevel},
        Field{"_Score", &ActHorseRacingData::Score},
        Field{"_StartTime", &ActHorseRacingData::StartTime},
        Field{"_RankInfos", &ActHorseRacingData::RankInfos},
        Field{"_HasPopupHelpPanel", &ActHorseRacingData::HasPopupHelpPanel},
    };
};

struct ActGoldCardData final : ProfileRecord<ActGoldCardData> {
    Nested<ActivityBaseData> ActivityData;
    Saved<int32_t> Number;
    Saved<int32_t> RewardRecord;
    Saved<int32_t> GoldCardCount;
    // The earlier count next to the current one; as with `ScoreBefore`, code that changes
    // `GoldCardCount` decides when this one follows.
    Saved<int32_t> GoldCardCountBefore;
    Saved<int32_t> CurLevel;
    Saved<int32_t> State;

    static constexpr auto Fields = std::tuple{
        Field{"_ActivityData", &ActGoldCardData::ActivityData},
        Field{"_Number", &ActGoldCardData::Number},
        Field{"_RewardRecord", &ActGoldCardData::RewardRecord},
        Field{"_GoldCardCount", &ActGoldCardData::GoldCardCount},
        Field{"_GoldCardCountBefore", &ActGoldCardData::GoldCardCountBefore},
        Field{"_CurLevel", &ActGoldCardData::CurLevel},
        Field{"_State", &ActGoldCardData::State},
    };
};

/// Rows of any length. A list compares them by identity, and does not see changes made inside them.
using IntRows = std::vector<std::vector<int32_t>>;

struct DailyBonusData final : ProfileRecord<DailyBonusData> {
    Nested<ActivityBaseData> ActivityData;
    // An item is itself a table of rows: by the rules for vectors, the rows 1, 2 and 3 come out as
    // [[1,2],[3]]. Since edits inside an item go unseen, build a new `IntRows` and replace the
    // item instead.
    Nested<ProfileList<IntRows>> DailyInfoList;
    Saved<int32_t> CumulativeCount;
    // Unsigned, so check the order before subtracting: a claim time ahead of the clock would give
    // a huge difference, not a negative one.
    Saved<uint64_t> LastClaimTime;
    Saved<int32_t> DailyRewardCycle;
    Saved<int32_t> CumulativeRewardCycle;
    Saved<int32_t> DailyCycleStatus;
    Saved<int32_t> CumulativeCycleStatus;

    static constexpr auto Fields = std::tuple{
        Field{"_ActivityData", &DailyBonusData::ActivityData},
        Field{"_DailyInfoList", &DailyBonusData::DailyInfoList},
        Field{"_CumulativeCount", &DailyBonusData::CumulativeCount},
        Field{"_LastClaimTime", &DailyBonusData::LastClaimTime},
        Field{"_DailyRewardCycle", &DailyBonusData::DailyRewardCycle},
        Field{"_CumulativeRewardCycle", &DailyBonusData::CumulativeRewardCycle},
        Field{"_DailyCycleStatus", &DailyBonusData::DailyCycleStatus},
        Field{"_CumulativeCycleStatus", &DailyBonusData::CumulativeCycleStatus},
    };
};

// The archery event, with its ranking, win streak and claimed rewards. The current and the last
// streak are two stored values, and neither is computed from the other here.
struct ArcheryData final : ProfileRecord<ArcheryData> {
    Nested<ActivityBaseData> ActivityData;
    Saved<int32_t> ArcheryState;
    Nested<ProfileList<int32_t>> ClaimRewardList;
    Saved<uint64_t> StartTime;
    Nested<ProfileList<RankInfo>> RankInfos;
    Saved<int32_t> ContinueWinTimes;
    Saved<int32_t> LastContinueWinTimes;
    // A `bool`, while `HaveClaimRankReward` below is an `int32_t`; the document shows true for the
    // one and a number for the other, so changing either type changes the saved form.
    Saved<bool> HaveClaimOpenReward;
    Saved<int32_t> DisruptTimes;
    Saved<int32_t> HasPopupHelpPanel;
    Saved<int32_t> LastEntryShowScore;
    Saved<int32_t> HaveClaimRankReward;

    static constexpr auto Fields = std::tuple{
        Field{"_ActivityData", &ArcheryData::ActivityData},
        Field{"_ArcheryState", &ArcheryData::ArcheryState},
        Field{"_ClaimRewardList", &ArcheryData::ClaimRewardList},
        Field{"_StartTime", &ArcheryData::StartTime},
        Field{"_RankInfos", &ArcheryData::RankInfos},
        Field{"_ContinueWinTimes", &ArcheryData::ContinueWinTimes},
        Field{"_LastContinueWinTimes", &ArcheryData::LastContinueWinTimes},
        Field{"_HaveClaimOpenReward", &ArcheryData::HaveClaimOpenReward},
        Field{"_DisruptTimes", &ArcheryData::DisruptTimes},
        Field{"_HasPopupHelpPanel", &ArcheryData::HasPopupHelpPanel},
        Field{"_LastEntryShowScore", &ArcheryData::LastEntryShowScore},
        Field{"_HaveClaimRankReward", &ArcheryData::HaveClaimRankReward},
    };
};

// The battle pass. Free and paid rewards have separate claim states, so claiming on one side
// leaves the other untouched.
struct BattlePassData final : ProfileRecord<BattlePassData> {
    Nested<ActivityBaseData> ActivityData;
    Saved<int32_t> FreeRewardClaimState;
    Saved<int32_t> PaidRewardClaimState;
    Saved<int32_t> CurrentScore;
    // Stored apart from `CurrentScore`, so the two may differ: with 40 here and 55 there, 15
    // points lie between them.
    Saved<int32_t> LastVfxScore;
    Saved<bool> PurchaseRewardShow;
    Saved<int32_t> EndState;
    Saved<bool> IsParticipated;
    Saved<bool> IsFromTileRevival;

    static constexpr auto Fields = std::tuple{
        Field{"_ActivityData", &BattlePassData::ActivityData},
        Field{"_FreeRewardClaimState", &BattlePassData::FreeRewardClaimState},
        Field{"_PaidRewardClaimState", &BattlePassData::PaidRewardClaimState},
        Field{"_CurrentScore", &BattlePassData::CurrentScore},
        Field{"_LastVfxScore", &BattlePassData::LastVfxScore},
        Field{"_PurchaseRewardShow", &BattlePassData::PurchaseRewardShow},
        Field{"_EndState", &BattlePassData::EndState},
        Field{"_IsParticipated", &BattlePassData::IsParticipated},
        Field{"_IsFromTileRevival", &BattlePassData::IsFromTileRevival},
    };
};

/// The game's section for its live events.
struct ProfileActivity final : ProfileRecord<ProfileActivity> {
    // Sits beside the events rather than inside one, so rankings of different events can refer to
    // the same robots.
    Nested<ProfileList<RobotGroupData>> RobotGroups;
    Nested<ActHorseRacingData> HorseRacing;
    Nested<ActGoldCardData> GoldCard;
    Nested<DailyBonusData> DailyBonus;
    Nested<ArcheryData> Archery;
    Nested<BattlePassData> BattlePass;

    // A new event needs both a member above and an entry here; with the member alone it would have
    // no key in the document.
    static constexpr auto Fields = std::tuple{
        Field{"_RobotGroups", &ProfileActivity::RobotGroups}, Field{"_HorseRacing", &ProfileActivity::HorseRacing},
        Field{"_GoldCard", &ProfileActivity::GoldCard},       Field{"_DailyBonus", &ProfileActivity::DailyBonus},
        Field{"_Archery", &ProfileActivity::Archery},         Field{"_BattlePass", &ProfileActivity::BattlePass},
    };
};

}  // namespace MirelSDK::Profile
