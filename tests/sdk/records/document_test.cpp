/*
 * Checks that profile sections survive the trip to JSON and back, and that a document which does
 * not fit is refused as a whole. Most tests work on the shared ProfileSections: the fixture
 * registers the standard sections, Read verifies and then fills them, and ToJson writes them out
 * for comparison. Smaller tests write single records through JsonOf. Covered as well are nulls,
 * unusual floats, broken UTF-8, resets, and sections whose class names collide.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "sdk/records/level_base_data.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_merge.h"
#include "sdk/records/profile_player_info.h"
#include "sdk/records/standard_sections.h"
#include "tests/support/test_app.h"

namespace MirelSDK::Profile {
namespace {

// Written by hand, with every record and every field. Saves in the wild look like this: never edit it to suit the code.
constexpr std::string_view FullDocument = R"({
"ProfileCommon":{
  "baseData":{"playerId":18446744073709551615,"installedAt":1700000000002,"updatedAt":1700000000003,
    "lastLoginAt":1700000000004,"lastLoginInterval":5000000005,"buildCode":"6","platform":3,"country":"DE",
    "countryEx":"G","region":"BE","timeZone":"Europe/Berlin","onlineTime":5000000012},
  "deviceData":{"deviceId":"a","adid":"b","idfa":"c","gaid":"d","deviceModel":"e","deviceType":"f","deviceMemory":"g"},
  "channelData":{"tracker":"h","network":"i","campaign":"j","adGroup":"k","creative":"l","clickLabel":"m"},
  "serviceData":{"facebookId":"n","facebookName":"o","facebookEmail":"p","appleAccountId":"q","appleName":"r",
    "appleEmail":"s","adjustId":"t","appsFlyerId":"u","firebaseId":"v"},
  "adData":{"AdWatchedCountTotal":{"Rewarded":2,"Interstitial":1},"adCountResetTime":5000000000,"adCountStageState":-3,
    "adRewardWatchedCount":4,"adInterstitialCount":5},
  "paymentData":{"activeTimeLast":5000000001,"registerDaysTotal":4000000002,"activeDaysTotal":4000000003,
    "activeDaysContinuous":4000000004,"activePaid":5000000005,"activePaidDays":{"6":5000000006},"paidCount":4000000007,
    "paidTotal":5000000008,"paidHighest":5000000009,"paidTimeFirst":5000000010,"paidTimeLast":5000000011},
  "extensions":{"z":"last","a":"first"}},
"ProfileSystem":{
  "_Ad":{"_ResetTime":5000000001,"_UserLayer":2,
    "_AdPlaces":[{"_AdType":1,"_AdPos":"shop","_LastWatchTime":5000000003,"_WatchCount":4}],"_JumpState":4},
  "_Tutorial":{"_Data":{"intro":{"_Progress":{"1":3}}}},
  "_Notification":{"_NotificationData":{"7":{"_NotificationID":7,"_ResetTime":5000000002,
    "_LastNotificationTime":5000000003,"_NotificationCount":4}}},
  "_PurchaseHistory":{"_ResetTime":5000000001,"_LastPurchaseTime":5000000002,
    "_ShopItems":[{"_Id":1,"_LastBuyTime":5000000002,"_BuyCountDay":3,"_BuyCountTotal":4}],
    "_CommonMergeItems":[{"_FieldId":1,"_FieldState":2,"_LastFieldState":3,"_UnlockItemId":4,"_ItemKind":5,
      "_BuyCount":6,"_LastBuyTime":5000000007,"_ItemId":8}],
    "_SpecialMergeItems":[]},
  "_FunctionUnlock":{"shop":1},
  "_GiftStorageInfos":{"-9":{"_id":-9,"_closeTime":5000000002,"_state":3}},
  "_RateUs":{"_hasShowedByOppo":{"win":1}},
  "_LikeUs":{"_hasShowedByOppo":{"win":2}}},
"ProfileMerge":{
  "_LevelDataDic":{"201":{"_sceneId":1,
    "_tileItemDataList":[{"_point":{"_x":1,"_y":-2},"_energy":2,"_needEnergy":3,"_curePriority":4}],
    "_elementList":[{"_point":{"_x":3,"_y":4},"_tableId":2,"_OutputData":{"_Time":5000000001,"_Num":2},
      "_ElementTreasureData":{"_LevelId":1}}],
    "_bubbleList":[{"_position":{"_x":0.1,"_y":-2.5,"_z":3},"_tableId":2,
      "_elementList":[{"_ElementTableId":1,"_Count":2}],"_dropId":4,"_instanceId":5,"_sourceType":6}],
    "_regionDataList":[{"_regionId":"r","_areaIdList":["a","b"],"_state":3}],
    "_areaDataList":[{"_areaId":"a","_pointList":[{"_x":5,"_y":6}],"_state":3}],
    "_instanceId":7,
    "_PayRegionData":{"_buyRegions":["r"],"_dailyNextPopTime":-5000000002,"_dailyPopCount":3,
      "_PlayUnlockRegisons":["s"]},
    "_UnlockLandCount":9,"_VancantLandCount":10,"_HealCount":11,
    "_ParkBuildingData":{"_IsUnlock":true,"_CurrentCornerIndex":2,"_CurrentCornerExp":3,"_CornerRewardState":4,
      "_WaitEndTime":5,"_MainRewardState":false,"_UnlockTutorialEnd":true},
    "_RegionBuildingDataDic":{"1":{"_Id":1,"_Level":2,"_Exp":3,"_StarLevel":4,"_RewardReceivedLevel":5,
      "_LastLevelRewardVfxIndex":6,"_LastLevelRewardVfxScore":7,"_StarUpEndTime":8}}}},
  "_CollectionData":{"_CollectionList":{"2":1},"_rewardClaimedCollectionList":{"3":1}},
  "_TreasureData":{"_UnClaimedLevelList":[4,5],"_BoxOpenCountDict":{"6":7}},
  "_StatisticsData":{"merges":8}},
"ProfileActivity":{
  "_RobotGroups":[{"_GroupId":1,"_RobotDatas":[{"_RobotId":1,"_GroupId":2,"_RobotType":3,"_RefreshTime":5000000004,
    "_Score":5,"_ScoreLimit":6,"_NickName":"n","_UID":"u","_AvatarId":9,"_FrameId":10,"_BadgeId":11}]}],
  "_HorseRacing":{"_ActivityData":{"_ActivityType":1,"_ConfigId":2,"_ActivityState":3,"_ActivityRecord":[4]},
    "_HorseState":2,"_HorseStage":3,"_StartLevel":4,"_Score":5,"_StartTime":5000000006,
    "_RankInfos":[{"_RobotId":1,"_Score":2,"_ScoreBefore":3}],"_HasPopupHelpPanel":8},
  "_GoldCard":{"_ActivityData":{"_ActivityType":2,"_ConfigId":0,"_ActivityState":0,"_ActivityRecord":[]},
    "_Number":2,"_RewardRecord":3,"_GoldCardCount":4,"_GoldCardCountBefore":5,"_CurLevel":6,"_State":7},
  "_DailyBonus":{"_ActivityData":{"_ActivityType":3,"_ConfigId":0,"_ActivityState":0,"_ActivityRecord":[]},
    "_DailyInfoList":[[[1,2],[3]]],"_CumulativeCount":3,"_LastClaimTime":5000000004,"_DailyRewardCycle":5,
    "_CumulativeRewardCycle":6,"_DailyCycleStatus":7,"_CumulativeCycleStatus":8},
  "_Archery":{"_ActivityData":{"_ActivityType":4,"_ConfigId":0,"_ActivityState":0,"_ActivityRecord":[]},
    "_ArcheryState":2,"_ClaimRewardList":[3],"_StartTime":5000000004,"_RankInfos":[],"_ContinueWinTimes":6,
    "_LastContinueWinTimes":7,"_HaveClaimOpenReward":true,"_DisruptTimes":9,"_HasPopupHelpPanel":10,
    "_LastEntryShowScore":11,"_HaveClaimRankReward":12},
  "_BattlePass":{"_ActivityData":{"_ActivityType":5,"_ConfigId":0,"_ActivityState":0,"_ActivityRecord":[]},
    "_FreeRewardClaimState":2,"_PaidRewardClaimState":3,"_CurrentScore":4,"_LastVfxScore":5,"_PurchaseRewardShow":true,
    "_EndState":7,"_IsParticipated":false,"_IsFromTileRevival":true}},
"ProfilePlayerInfo":{"_Name":"Ann","_Level":2,"_SettingData":{"music":1},
  "_ItemDataDic":{"1":{"_ItemId":1,"_Count":250,"_Time":5000000003}},
  "_LocalLanguage":5,"_AvatarId":6,"_FrameId":7,"_BadgeId":8,
  "_OwnedAvatars":[{"_AvatarId":1,"_State":2,"_Sourse":3,"_ObtainTime":5000000004,"_ExpiredTime":5000000005}],
  "_OwnedFrames":[{"_FrameId":1,"_State":2,"_Sourse":3,"_ObtainTime":5000000004,"_ExpiredTime":5000000005}],
  "_OwnedBadges":[{"_BadgeId":1,"_State":2,"_Sourse":3,"_ObtainTime":5000000004,"_ExpiredTime":5000000005}]},
"LevelBaseData":{"_MaxLevel":1,"_EndLessLevel":2,"_EndLessLevelGroupId":"3","_SeedEndLessNormal":4,"_LevelIdNormal":5,
  "_LevelPassTimesDay":"6","_LevelFailTimes":"7","_LevelPaySuccId":8,"_LevelPaySuccPass":9,"_LevelContinueWinTimes":10,
  "_LevelEnterTimes":"11","_LevelReviveTimes":"12","_TotalReviveTimes":13,"_LevelFirstTryWinTimes":14,
  "_LevelRocketOpenWinTimes":15,"_LevelRocketOpenTimes":16,"_LevelRocketHasPoped":17,"_LevelRocketPreHasPoped":18,
  "_LevelRocketUnlockHasPoped":19,"_LevelReviveId":20}
})";

// Writes one record on its own, without a section around it. Finish is called on an rvalue, so the
// writer is used up and must not be written to again.
std::string JsonOf(const ProfileBase& record, Nulls nulls = Nulls::Omit) {
    DocumentWriter writer(nulls);
    record.WriteTo(writer);
    return std::move(writer).Finish();
}

// The sections belong to the process, not to the fixture, so the constructor registers new ones to
// keep one test's data from reaching the next. Members are built in the order of declaration: the
// app exists before Current() is called.
struct ProfileDocument : testing::Test {
    ProfileDocument() { sections.Register(CreateStandardSections()); }

    // Verify has to finish before Fill starts. When it throws, Fill is not reached and the
    // sections keep what they had.
    void Read(std::string_view text) const { sections.Fill(sections.Verify(text)); }

    Mirel::Testing::TestApp app;
    ProfileSections& sections = ProfileSections::Current();
};

TEST_F(ProfileDocument, IsWrittenBackLetterForLetter) {
    Read(FullDocument);
    // The second read meets lists and dictionaries that are already full. It has to replace their
    // contents; if it appended, the output would hold entries twice.
    Read(FullDocument);

    // Removing every space is harmless only because no string in the document contains one. A
    // value such as "Ann Lee" would make the comparison fail.
    const std::string compact = ReplaceAll(ReplaceAll(FullDocument, "\n", ""), " ", "");
    // This also proves number widths: playerId is the largest unsigned 64-bit value and would lose
    // digits in a double, and many of the times and totals exceed 32 bits.
    EXPECT_EQ(sections.ToJson(Nulls::Omit), compact);
    // The document gives every field a value, so there is no null to write and both modes agree.
    EXPECT_EQ(sections.ToJson(Nulls::Write), compact);
    // Loading is not a change, otherwise each start of the game would mark the profile as needing
    // a save.
    EXPECT_EQ(ProfileChanges::Current().localVersion, 0U);
    EXPECT_EQ(sections.Get<ProfilePlayerInfo>()->ItemDataDic->GetValueOrDefault(ITEMID::COIN)->Count, 250);
    // The names in the document are separate from the member names: this one is stored as
    // "firebaseId", and the revenue below as "paidTotal". Renaming a member is harmless, but
    // renaming its key would lose saved data.
    EXPECT_EQ(sections.Get<ProfileCommon>()->FirebaseInstanceId.Get(), "v");
    EXPECT_EQ(sections.Get<ProfileCommon>()->RevenueUSDCents, 5000000008U);
}

TEST_F(ProfileDocument, WhatIsAbsentIsLeftOutLocallyAndNullForTheServer) {
    AreaData area;
    area.pointList = nullptr;
    EXPECT_EQ(JsonOf(area), R"({"_state":0})");
    EXPECT_EQ(JsonOf(area, Nulls::Write), R"({"_areaId":null,"_pointList":null,"_state":0})");
    // Going through a null field throws NullError instead of dereferencing a null pointer.
    EXPECT_THROW(area.pointList->Count(), NullError);

    // Clear turns the text that was never set into one that is written, but does not create a list
    // where the pointer is null, so _pointList is still left out.
    area.Clear();
    EXPECT_EQ(JsonOf(area), R"({"_areaId":"","_state":0})");
}

TEST_F(ProfileDocument, ADictionaryKeepsAKeyWhoseValueIsNull) {
    // Fetched once, before the loop. The later checks through this pointer therefore also require
    // Read to refill the existing dictionary rather than put another in its place.
    const auto items = sections.Get<ProfilePlayerInfo>()->ItemDataDic.Get();
    for (const Nulls nulls : {Nulls::Omit, Nulls::Write}) {
        // Omit leaves out record members that are null, but a dictionary entry has to stay:
        // dropping it would lose the key as well.
        items->Set(5, nullptr);
        const std::string document = sections.ToJson(nulls);
        EXPECT_NE(document.find(R"("_ItemDataDic":{"5":null})"), std::string::npos) << document;
        // Emptied first, so that key 5 can only come back from the document.
        items->Clear();
        Read(document);
        EXPECT_EQ(items->Keys(), std::vector{5});
        EXPECT_EQ((*items)[5], nullptr);
    }
}

TEST_F(ProfileDocument, NullMissingAndUnknownMembersChangeNothing) {
    Read(FullDocument);
    const std::string before = sections.ToJson(Nulls::Write);
    // Covers a section that is unknown, one that is null and several that are missing, and inside
    // a section two null members and an unknown one. In all these cases the values read before
    // stay as they were.
    Read(R"({"Other":1,"ProfileMerge":null,"ProfilePlayerInfo":{"_Name":null,"_OwnedBadges":null,"_New":[]}})");
    EXPECT_EQ(sections.ToJson(Nulls::Write), before);
}

TEST_F(ProfileDocument, OneThatDoesNotFitIsRefusedBeforeAnythingIsTouched) {
    const std::string before = sections.ToJson(Nulls::Write);
    // In turn: an array where an object belongs, a text for a number, one more than the 32-bit
    // maximum of 2147483647, a fraction for an integer, a negative value for an unsigned field, a
    // key that is not a number, a value above the largest float of about 3.4e38, and a string that
    // is never closed.
    for (const std::string_view member : {
             R"("LevelBaseData":[])",
             R"("LevelBaseData":{"_MaxLevel":"many"})",
             R"("LevelBaseData":{"_MaxLevel":2147483648})",
             R"("LevelBaseData":{"_MaxLevel":1.5})",
             R"("ProfileCommon":{"baseData":{"playerId":-1}})",
             R"("ProfileMerge":{"_LevelDataDic":{"first":{}}})",
             R"("ProfileMerge":{"_LevelDataDic":{"1":{"_bubbleList":[{"_position":{"_x":1e39}}]}}})",
             R"("cut)",
         }) {
        // The valid section comes first on purpose. If sections were filled while later ones were
        // still being checked, _Level would be left at 9 and the comparison at the end would fail.
        EXPECT_THROW(Read(R"({"ProfilePlayerInfo":{"_Level":9},)" + std::string(member) + "}"), DataError) << member;
    }
    // Nothing at all, and two valid JSON values that are not objects.
    for (const char* text : {"", "null", "[]"}) EXPECT_THROW(Read(text), DataError) << text;
    EXPECT_EQ(sections.ToJson(Nulls::Write), before);
}

TEST_F(ProfileDocument, EveryFloatReadsBack) {
    using Limits = std::numeric_limits<float>;
    Position3 position;
    position.x = Limits::quiet_NaN();
    position.y = Limits::infinity();
    position.z = -Limits::infinity();
    // JSON has no number for these three, so they are written as strings, and reading has to
    // accept those strings in a float field.
    EXPECT_EQ(JsonOf(position), R"({"_x":"NaN","_y":"Infinity","_z":"-Infinity"})");

    // The extremes of the type, a fraction with no exact decimal form, and large whole numbers,
    // the last being 2 to the power of 24. Enough digits must be written for the exact same float
    // to come back.
    for (const float value : {Limits::max(), Limits::lowest(), Limits::denorm_min(), 1.0F / 3, 1e20F, 16777216.0F}) {
        position.y = value;
        Position3 copy;
        copy.ReadFrom(JsonNode::Parse(JsonOf(position), "position"));
        // Tested with isnan, because comparing NaN with itself is false.
        EXPECT_TRUE(std::isnan(copy.x.Get()));
        EXPECT_EQ(copy.y.Get(), value);
        EXPECT_EQ(copy.z.Get(), -Limits::infinity());
    }
}

TEST_F(ProfileDocument, AnyBytesInATextOrAKeyLeaveItReadable) {
    // Each pair is the text as written and as read back. The first needs its explicit length of 6:
    // it contains a zero byte, at which the plain constructor would stop after four. In invalid
    // UTF-8 each bad byte is replaced separately by U+FFFD, so the overlong three-byte sequence
    // gives three replacements and the four-byte one past the last character gives four.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("\"\\\n\x01\0,", 6), std::string("\"\\\n\x01\0,", 6)},
        {"é合😀", "é合😀"},
        {"a\xFFz", "a\uFFFDz"},
        {"cut\xE5", "cut\uFFFD"},
        {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},            // Overlong.
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // A surrogate.
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // Past the last character.
    };
    auto& extensions = sections.Get<ProfileCommon>()->Extensions;
    for (const auto& [written, read] : cases) {
        // The same text serves as key and value, so both ways of writing it are covered.
        extensions.Set(written, written);
        const std::string document = sections.ToJson(Nulls::Omit);
        // Cleared before reading, so that the lookup below can only find what came out of the
        // document. It uses the repaired key, since the original bytes are gone.
        extensions.Clear();
        Read(document);
        EXPECT_EQ(extensions.GetValueOrDefault(read), read);
        extensions.Clear();
    }
}

TEST_F(ProfileDocument, AResetEmptiesEverythingButTheInterstitialCount) {
    // The expected text is taken after a Clear, not from newly made sections, because clearing can
    // change what is written: a text that was never set is null before it and present after it.
    sections.Clear();
    const std::string empty = sections.ToJson(Nulls::Write);
    Read(FullDocument);

    // The name given here is the section to spare: the device id from the document is still there
    // afterwards.
    sections.Clear("ProfileCommon");
    EXPECT_EQ(sections.Get<ProfileCommon>()->DeviceId.Get(), "a");
    sections.Clear();
    // The interstitial count is the one value that outlives a full reset, so it keeps the 5 from
    // the document while everything else matches the empty state.
    EXPECT_EQ(sections.ToJson(Nulls::Write),
              ReplaceAll(empty, R"("adInterstitialCount":0)", R"("adInterstitialCount":5)"));
}

namespace Game {
// Shares its class name with the SDK's record but not its namespace or fields, to provoke a
// collision in the test below.
struct LevelBaseData : ProfileRecord<LevelBaseData> {
    Saved<bool> Done;
    static constexpr auto Fields = std::tuple{Field{"_Done", &LevelBaseData::Done}};
};
}  // namespace Game

TEST_F(ProfileDocument, SectionsGoByClassName) {
    // Registering replaces the standard sections from the fixture, which is why ProfileCommon is
    // missing below. The first and last records have the same class name: the later one wins but
    // takes the place of the earlier, ahead of ProfileTile.
    sections.Register(
        {std::make_shared<LevelBaseData>(), std::make_shared<ProfileTile>(), std::make_shared<Game::LevelBaseData>()});

    EXPECT_EQ(sections.ToJson(Nulls::Omit), R"({"LevelBaseData":{"_Done":false},"ProfileTile":{"_Level":0}})");
    // The name leads to the record from Game, which is of another type, so Get throws instead of
    // returning a wrongly cast pointer.
    EXPECT_THROW(sections.Get<LevelBaseData>(), TypeMismatchError);
    EXPECT_THROW(sections.Get<ProfileCommon>(), StateError);
    // For a section that is not registered, Find returns null where Get throws.
    EXPECT_EQ(sections.Find<ProfileCommon>(), nullptr);
}

}  // namespace
}  // namespace MirelSDK::Profile
