/*
 * Stores the player's progress through the tile levels as one flat record of numbers and texts,
 * plus a small separate record with a single level number. The `Fields` tables tie members to
 * document keys, which are the member names behind an underscore. No counter is updated or checked
 * here, so related values, such as the rocket counts, are kept consistent by the code that sets
 * them.
 */
#pragma once

#include "sdk/records/profile_base.h"

namespace MirelSDK::Profile {

/// The game's section for progress through the tile levels. The game defines the format of the texts.
struct LevelBaseData final : ProfileRecord<LevelBaseData> {
    Saved<int32_t> MaxLevel;
    Saved<int32_t> EndLessLevel;
    SavedText EndLessLevelGroupId;
    Saved<int32_t> SeedEndLessNormal;
    Saved<int32_t> LevelIdNormal;
    // A text although its name suggests a count: the game must parse it before doing arithmetic
    // and write it back in the same format.
    SavedText LevelPassTimesDay;
    SavedText LevelFailTimes;
    Saved<int32_t> LevelPaySuccId;
    Saved<int32_t> LevelPaySuccPass;
    Saved<int32_t> LevelContinueWinTimes;
    SavedText LevelEnterTimes;
    SavedText LevelReviveTimes;
    Saved<int32_t> TotalReviveTimes;
    Saved<int32_t> LevelFirstTryWinTimes;
    Saved<int32_t> LevelRocketOpenWinTimes;
    Saved<int32_t> LevelRocketOpenTimes;
    // An `int32_t` rather than a `bool`, so it is a number such as 1 in the document, not true.
    // The key repeats this exact spelling, and saved values depend on it.
    Saved<int32_t> LevelRocketHasPoped;
    Saved<int32_t> LevelRocketPreHasPoped;
    Saved<int32_t> LevelRocketUnlockHasPoped;
    Saved<int32_t> LevelReviveId;

    static constexpr auto Fields = std::tuple{
        Field{"_MaxLevel", &LevelBaseData::MaxLevel},
        Field{"_EndLessLevel", &LevelBaseData::EndLessLevel},
        Field{"_EndLessLevelGroupId", &LevelBaseData::EndLessLevelGroupId},
        Field{"_SeedEndLessNormal", &LevelBaseData::SeedEndLessNormal},
        Field{"_LevelIdNormal", &LevelBaseData::LevelIdNormal},
        Field{"_LevelPassTimesDay", &LevelBaseData::LevelPassTimesDay},
        Field{"_LevelFailTimes", &LevelBaseData::LevelFailTimes},
        Field{"_LevelPaySuccId", &LevelBaseData::LevelPaySuccId},
        Field{"_LevelPaySuccPass", &LevelBaseData::LevelPaySuccPass},
        Field{"_LevelContinueWinTimes", &LevelBaseData::LevelContinueWinTimes},
        Field{"_LevelEnterTimes", &LevelBaseData::LevelEnterTimes},
        Field{"_LevelReviveTimes", &LevelBaseData::LevelReviveTimes},
        Field{"_TotalReviveTimes", &LevelBaseData::TotalReviveTimes},
        Field{"_LevelFirstTryWinTimes", &LevelBaseData::LevelFirstTryWinTimes},
        Field{"_LevelRocketOpenWinTimes", &LevelBaseData::LevelRocketOpenWinTimes},
        Field{"_LevelRocketOpenTimes", &LevelBaseData::LevelRocketOpenTimes},
        Field{"_LevelRocketHasPoped", &LevelBaseData::LevelRocketHasPoped},
        Field{"_LevelRocketPreHasPoped", &LevelBaseData::LevelRocketPreHasPoped},
        Field{"_LevelRocketUnlockHasPoped", &LevelBaseData::LevelRocketUnlockHasPoped},
        Field{"_LevelReviveId", &LevelBaseData::LevelReviveId},
    };
};

/// Not part of the document unless the game registers it.
struct ProfileTile final : ProfileRecord<ProfileTile> {
    // Its key is `_Level`, distinct from `_MaxLevel` above.
    Saved<int32_t> Level;

    static constexpr auto Fields = std::tuple{Field{"_Level", &ProfileTile::Level}};
};

}  // namespace MirelSDK::Profile
