/*
 * Describes one saved level as a tree of records with `LevelData` at the root. Below it are lists
 * of tiles, pieces, bubbles, regions and areas, a dictionary of region buildings, and single
 * sections for the regions on sale and the park building. A record's `Fields` table leads to its
 * nested parts, whose own tables lead further, as from `_elementList` to `_point` to `_x`. Links
 * between regions and areas are text ids, not pointers. A type has to be declared before the
 * record that contains it, which fixes the order of the structs.
 */
#pragma once

#include "sdk/records/profile_dict.h"
#include "sdk/records/profile_list.h"

// One level of the merge board. What the values mean is up to the game.

namespace MirelSDK::Profile {

/// A cell of the board.
struct TilePoint final : ProfileRecord<TilePoint> {
    // Whole-number coordinates, shared by tiles, pieces and areas.
    Saved<int32_t> x;
    Saved<int32_t> y;

    static constexpr auto Fields = std::tuple{Field{"_x", &TilePoint::x}, Field{"_y", &TilePoint::y}};
};

// A position with fractions, used for bubbles, which carry no cell. The document format gives
// floats their shortest exact form, so 0.1f appears as 0.1, and a NaN becomes a text that
// `ReadReal` accepts.
struct Position3 final : ProfileRecord<Position3> {
    Saved<float> x;
    Saved<float> y;
    Saved<float> z;

    static constexpr auto Fields = std::tuple{
        Field{"_x", &Position3::x},
        Field{"_y", &Position3::y},
        Field{"_z", &Position3::z},
    };
};

// A tile has no id of its own and is told apart by `point`, so keeping one tile per cell is up to
// the game.
struct TileItemData final : ProfileRecord<TileItemData> {
    Nested<TilePoint> point;
    Saved<int32_t> energy;
    Saved<int32_t> needEnergy;
    Saved<int32_t> curePriority;

    static constexpr auto Fields = std::tuple{
        Field{"_point", &TileItemData::point},
        Field{"_energy", &TileItemData::energy},
        Field{"_needEnergy", &TileItemData::needEnergy},
        Field{"_curePriority", &TileItemData::curePriority},
    };
};

struct ElementOutputData final : ProfileRecord<ElementOutputData> {
    // Unsigned, so subtracting a later time wraps around instead of going negative: 5 - 8 gives
    // 18446744073709551613.
    Saved<uint64_t> Time;
    Saved<int32_t> Num;

    static constexpr auto Fields =
        std::tuple{Field{"_Time", &ElementOutputData::Time}, Field{"_Num", &ElementOutputData::Num}};
};

struct ElementTreasureData final : ProfileRecord<ElementTreasureData> {
    Saved<int32_t> LevelId;

    static constexpr auto Fields = std::tuple{Field{"_LevelId", &ElementTreasureData::LevelId}};
};

/// A piece on the board.
struct ElementData final : ProfileRecord<ElementData> {
    Nested<TilePoint> point;
    Saved<int32_t> tableId;
    Nested<ElementOutputData> OutputData;
    // The type is qualified because the member has the same name. Unqualified, that name would
    // change its meaning within the class, which C++ does not allow.
    Nested<Profile::ElementTreasureData> ElementTreasureData;

    static constexpr auto Fields = std::tuple{
        Field{"_point", &ElementData::point},
        Field{"_tableId", &ElementData::tableId},
        Field{"_OutputData", &ElementData::OutputData},
        Field{"_ElementTreasureData", &ElementData::ElementTreasureData},
    };
};

// An entry of a bubble's `elementList`: an element's table id together with a count.
struct BubbleElementData final : ProfileRecord<BubbleElementData> {
    Saved<int32_t> ElementTableId;
    Saved<int32_t> Count;

    static constexpr auto Fields = std::tuple{Field{"_ElementTableId", &BubbleElementData::ElementTableId},
                                              Field{"_Count", &BubbleElementData::Count}};
};

struct BubbleData final : ProfileRecord<BubbleData> {
    Nested<Position3> position;
    Saved<int32_t> tableId;
    Nested<ProfileList<BubbleElementData>> elementList;
    Saved<int32_t> dropId;
    // Separate from the level's own `instanceId`; nothing here links the two.
    Saved<int32_t> instanceId;
    Saved<int32_t> sourceType;

    static constexpr auto Fields = std::tuple{
        Field{"_position", &BubbleData::position},       Field{"_tableId", &BubbleData::tableId},
        Field{"_elementList", &BubbleData::elementList}, Field{"_dropId", &BubbleData::dropId},
        Field{"_instanceId", &BubbleData::instanceId},   Field{"_sourceType", &BubbleData::sourceType},
    };
};

struct RegionData final : ProfileRecord<RegionData> {
    SavedText regionId;
    // Holds ids only. To reach a region's cells, take an id from here, find the `AreaData` with
    // that `areaId` in the level's `areaDataList`, and read its `pointList`. The records don't
    // check that the area exists, so a lookup must allow for a miss.
    Nested<ProfileList<std::string>> areaIdList;
    Saved<int32_t> state;

    static constexpr auto Fields = std::tuple{
        Field{"_regionId", &RegionData::regionId},
        Field{"_areaIdList", &RegionData::areaIdList},
        Field{"_state", &RegionData::state},
    };
};

struct AreaData final : ProfileRecord<AreaData> {
    SavedText areaId;
    Nested<ProfileList<TilePoint>> pointList;
    Saved<int32_t> state;

    static constexpr auto Fields = std::tuple{
        Field{"_areaId", &AreaData::areaId},
        Field{"_pointList", &AreaData::pointList},
        Field{"_state", &AreaData::state},
    };
};

/// The regions of a level that are for sale.
struct PayRegionData final : ProfileRecord<PayRegionData> {
    Nested<ProfileList<std::string>> buyRegions;
    // Signed, unlike the `uint64_t` times in other records. Comparing it directly with one of
    // those converts it to unsigned, and -1 becomes the largest value.
    Saved<int64_t> dailyNextPopTime;
    Saved<int32_t> dailyPopCount;
    // The key repeats this spelling letter for letter, and saved documents depend on it.
    Nested<ProfileList<std::string>> PlayUnlockRegisons;

    static constexpr auto Fields = std::tuple{
        Field{"_buyRegions", &PayRegionData::buyRegions},
        Field{"_dailyNextPopTime", &PayRegionData::dailyNextPopTime},
        Field{"_dailyPopCount", &PayRegionData::dailyPopCount},
        Field{"_PlayUnlockRegisons", &PayRegionData::PlayUnlockRegisons},
    };
};

struct ParkBuildingData final : ProfileRecord<ParkBuildingData> {
    Saved<bool> IsUnlock;
    Saved<int32_t> CurrentCornerIndex;
    Saved<int32_t> CurrentCornerExp;
    // A number that can hold many states, while `MainRewardState` below is a `bool` and holds two.
    Saved<int32_t> CornerRewardState;
    // Ends at 2147483647, so a Unix time in milliseconds such as 1700000000000 does not fit.
    Saved<int32_t> WaitEndTime;
    Saved<bool> MainRewardState;
    Saved<bool> UnlockTutorialEnd;

    static constexpr auto Fields = std::tuple{
        Field{"_IsUnlock", &ParkBuildingData::IsUnlock},
        Field{"_CurrentCornerIndex", &ParkBuildingData::CurrentCornerIndex},
        Field{"_CurrentCornerExp", &ParkBuildingData::CurrentCornerExp},
        Field{"_CornerRewardState", &ParkBuildingData::CornerRewardState},
        Field{"_WaitEndTime", &ParkBuildingData::WaitEndTime},
        Field{"_MainRewardState", &ParkBuildingData::MainRewardState},
        Field{"_UnlockTutorialEnd", &ParkBuildingData::UnlockTutorialEnd},
    };
};

struct RegionBuildingData final : ProfileRecord<RegionBuildingData> {
    // The level keeps these records in a dictionary with `int32_t` keys, so code that adds one
    // sets the key and this member separately.
    Saved<int32_t> Id;
    Saved<int32_t> Level;
    Saved<int32_t> Exp;
    Saved<int32_t> StarLevel;
    Saved<int32_t> RewardReceivedLevel;
    Saved<int32_t> LastLevelRewardVfxIndex;
    Saved<int32_t> LastLevelRewardVfxScore;
    // Has the same 32-bit limit as `WaitEndTime`.
    Saved<int32_t> StarUpEndTime;

    static constexpr auto Fields = std::tuple{
        Field{"_Id", &RegionBuildingData::Id},
        Field{"_Level", &RegionBuildingData::Level},
        Field{"_Exp", &RegionBuildingData::Exp},
        Field{"_StarLevel", &RegionBuildingData::StarLevel},
        Field{"_RewardReceivedLevel", &RegionBuildingData::RewardReceivedLevel},
        Field{"_LastLevelRewardVfxIndex", &RegionBuildingData::LastLevelRewardVfxIndex},
        Field{"_LastLevelRewardVfxScore", &RegionBuildingData::LastLevelRewardVfxScore},
        Field{"_StarUpEndTime", &RegionBuildingData::StarUpEndTime},
    };
};

struct LevelData final : ProfileRecord<LevelData> {
    Saved<int32_t> sceneId;
    Nested<ProfileList<TileItemData>> tileItemDataList;
    Nested<ProfileList<ElementData>> elementList;
    Nested<ProfileList<BubbleData>> bubbleList;
    Nested<ProfileList<RegionData>> regionDataList;
    Nested<ProfileList<AreaData>> areaDataList;
    Saved<int32_t> instanceId;
    // Qualified for the same reason as in `ElementData`, and so is `ParkBuildingData` below.
    Nested<Profile::PayRegionData> PayRegionData;
    Saved<int32_t> UnlockLandCount;
    Saved<int32_t> VancantLandCount;
    Saved<int32_t> HealCount;
    Nested<Profile::ParkBuildingData> ParkBuildingData;
    // The one keyed container of the level; the other collections are lists.
    Nested<ProfileDict<int32_t, RegionBuildingData>> RegionBuildingDataDic;

    static constexpr auto Fields = std::tuple{
        Field{"_sceneId", &LevelData::sceneId},
        Field{"_tileItemDataList", &LevelData::tileItemDataList},
        Field{"_elementList", &LevelData::elementList},
        Field{"_bubbleList", &LevelData::bubbleList},
        Field{"_regionDataList", &LevelData::regionDataList},
        Field{"_areaDataList", &LevelData::areaDataList},
        Field{"_instanceId", &LevelData::instanceId},
        Field{"_PayRegionData", &LevelData::PayRegionData},
        Field{"_UnlockLandCount", &LevelData::UnlockLandCount},
        Field{"_VancantLandCount", &LevelData::VancantLandCount},
        Field{"_HealCount", &LevelData::HealCount},
        Field{"_ParkBuildingData", &LevelData::ParkBuildingData},
        Field{"_RegionBuildingDataDic", &LevelData::RegionBuildingDataDic},
    };
};

}  // namespace MirelSDK::Profile
