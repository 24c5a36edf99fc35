/*
 * Declares the merge board's section as nested records, dictionaries and a list, which the
 * inherited methods write, read and clear through each `Fields`. The class name `ProfileMerge` is
 * also the section's key in the profile document, so renaming the class would leave saved data
 * unread.
 */
#pragma once

#include "sdk/records/level_data.h"
#include "sdk/records/profile_dict.h"
#include "sdk/records/profile_list.h"

namespace MirelSDK::Profile {

/// The collection book.
struct CollectionData final : ProfileRecord<CollectionData> {
    Nested<ProfileDict<int32_t, int32_t>> CollectionList;
    Nested<ProfileDict<int32_t, int32_t>> rewardClaimedCollectionList;

    static constexpr auto Fields =
        std::tuple{Field{"_CollectionList", &CollectionData::CollectionList},
                   Field{"_rewardClaimedCollectionList", &CollectionData::rewardClaimedCollectionList}};
};

/// The treasure boxes.
struct TreasureData final : ProfileRecord<TreasureData> {
    Nested<ProfileList<int32_t>> UnClaimedLevelList;
    // A missing key reads as 0 through `GetValueOrDefault`, so a first increment stores 0 + 1 = 1;
    // `operator[]` would throw instead.
    Nested<ProfileDict<int32_t, int32_t>> BoxOpenCountDict;

    static constexpr auto Fields = std::tuple{Field{"_UnClaimedLevelList", &TreasureData::UnClaimedLevelList},
                                              Field{"_BoxOpenCountDict", &TreasureData::BoxOpenCountDict}};
};

/// The game's section for the merge board.
struct ProfileMerge final : ProfileRecord<ProfileMerge> {
    Nested<ProfileDict<int32_t, LevelData>> LevelDataDic;
    // The `Profile::` is needed because the member has the same name as its type.
    Nested<Profile::CollectionData> CollectionData;
    Nested<Profile::TreasureData> TreasureData;
    Nested<ProfileDict<std::string, int32_t>> StatisticsData;

    static constexpr auto Fields = std::tuple{
        Field{"_LevelDataDic", &ProfileMerge::LevelDataDic},
        Field{"_CollectionData", &ProfileMerge::CollectionData},
        Field{"_TreasureData", &ProfileMerge::TreasureData},
        Field{"_StatisticsData", &ProfileMerge::StatisticsData},
    };
};

}  // namespace MirelSDK::Profile
