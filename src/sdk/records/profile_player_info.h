/*
 * Declares the player's section and the small records it holds in a dictionary and three lists.
 * The inherited methods walk `Fields` to write, read and clear them. `ProfileSections` uses the
 * class name `ProfilePlayerInfo` as the section's key, so that name is stored data, while the
 * names of the nested classes are not.
 */
#pragma once

#include "sdk/records/profile_dict.h"
#include "sdk/records/profile_list.h"

namespace MirelSDK::Profile {

/// The keys of `ProfilePlayerInfo::ItemDataDic`.
struct ITEMID {
    // These numbers are saved as dictionary keys, 1 as the text "1", so renumbering one would
    // attach the amounts already saved to another item.
    static constexpr int32_t COIN = 1;
    static constexpr int32_t DIAMOND = 2;
    static constexpr int32_t POWER = 3;
};

/// How many of one item the player has.
struct ItemData final : ProfileRecord<ItemData> {
    // Repeats the key of the entry in `ItemDataDic`. The dictionary does not fill it in, so code
    // that adds an entry sets both.
    Saved<int32_t> ItemId;
    Saved<int32_t> Count;
    Saved<uint64_t> Time;

    static constexpr auto Fields = std::tuple{
        Field{"_ItemId", &ItemData::ItemId},
        Field{"_Count", &ItemData::Count},
        Field{"_Time", &ItemData::Time},
    };
};

// Lists share these records and compare them by identity, so `Contains` and `IndexOf` do not match
// a second record with the same `AvatarId`. To look one up by id, give `Find` a predicate; it
// answers null when there is no match.
struct AvatarData final : ProfileRecord<AvatarData> {
    Saved<int32_t> AvatarId;
    Saved<int32_t> State;
    Saved<int32_t> Sourse;
    Saved<uint64_t> ObtainTime;
    Saved<uint64_t> ExpiredTime;

    static constexpr auto Fields = std::tuple{
        Field{"_AvatarId", &AvatarData::AvatarId},       Field{"_State", &AvatarData::State},
        Field{"_Sourse", &AvatarData::Sourse},           Field{"_ObtainTime", &AvatarData::ObtainTime},
        Field{"_ExpiredTime", &AvatarData::ExpiredTime},
    };
};

struct FrameData final : ProfileRecord<FrameData> {
    Saved<int32_t> FrameId;
    Saved<int32_t> State;
    Saved<int32_t> Sourse;
    Saved<uint64_t> ObtainTime;
    Saved<uint64_t> ExpiredTime;

    static constexpr auto Fields = std::tuple{
        Field{"_FrameId", &FrameData::FrameId},         Field{"_State", &FrameData::State},
        Field{"_Sourse", &FrameData::Sourse},           Field{"_ObtainTime", &FrameData::ObtainTime},
        Field{"_ExpiredTime", &FrameData::ExpiredTime},
    };
};

struct BadgeData final : ProfileRecord<BadgeData> {
    Saved<int32_t> BadgeId;
    Saved<int32_t> State;
    Saved<int32_t> Sourse;
    Saved<uint64_t> ObtainTime;
    Saved<uint64_t> ExpiredTime;

    static constexpr auto Fields = std::tuple{
        Field{"_BadgeId", &BadgeData::BadgeId},         Field{"_State", &BadgeData::State},
        Field{"_Sourse", &BadgeData::Sourse},           Field{"_ObtainTime", &BadgeData::ObtainTime},
        Field{"_ExpiredTime", &BadgeData::ExpiredTime},
    };
};

/// The game's section for the player: level, settings, items and looks.
struct ProfilePlayerInfo final : ProfileRecord<ProfilePlayerInfo> {
    SavedText Name;
    Saved<int32_t> Level;
    Nested<ProfileDict<std::string, int32_t>> SettingData;
    // Reading an entry copies the pointer, not the record, so a change to `Count` through it
    // reaches the saved item. For an item never added, `GetValueOrDefault` gives null and not a
    // record with a count of 0.
    Nested<ProfileDict<int32_t, ItemData>> ItemDataDic;
    Saved<int32_t> LocalLanguage;
    // A plain number, separate from `OwnedAvatars`: removing an entry there leaves it as it is.
    Saved<int32_t> AvatarId;
    Saved<int32_t> FrameId;
    Saved<int32_t> BadgeId;
    Nested<ProfileList<AvatarData>> OwnedAvatars;
    Nested<ProfileList<FrameData>> OwnedFrames;
    Nested<ProfileList<BadgeData>> OwnedBadges;

    // A member without an entry here is not written, read or cleared. Order matters only for
    // writing, since reading looks up names and leaves a member alone when its name is absent.
    static constexpr auto Fields = std::tuple{
        Field{"_Name", &ProfilePlayerInfo::Name},
        Field{"_Level", &ProfilePlayerInfo::Level},
        Field{"_SettingData", &ProfilePlayerInfo::SettingData},
        Field{"_ItemDataDic", &ProfilePlayerInfo::ItemDataDic},
        Field{"_LocalLanguage", &ProfilePlayerInfo::LocalLanguage},
        Field{"_AvatarId", &ProfilePlayerInfo::AvatarId},
        Field{"_FrameId", &ProfilePlayerInfo::FrameId},
        Field{"_BadgeId", &ProfilePlayerInfo::BadgeId},
        Field{"_OwnedAvatars", &ProfilePlayerInfo::OwnedAvatars},
        Field{"_OwnedFrames", &ProfilePlayerInfo::OwnedFrames},
        Field{"_OwnedBadges", &ProfilePlayerInfo::OwnedBadges},
    };
};

}  // namespace MirelSDK::Profile
