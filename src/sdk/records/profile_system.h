/*
 * Declares the saved records that make up the `ProfileSystem` section, from single counters up to
 * the section itself. The records hold data only: their fields are `Saved` values or `Nested`
 * records and containers, and a `Fields` tuple ties the members to their names in the document.
 * Game code goes down through the `Nested` fields to a value, and assigning a different one
 * reports a change to `ProfileChanges`. The `Saved` fields here keep the default rule, so a change
 * counts but does not itself ask for a save on the next frame.
 */
#pragma once

#include "sdk/records/profile_dict.h"
#include "sdk/records/profile_list.h"

// The features around the gameplay. What the values mean is up to the game.

namespace MirelSDK::Profile {

/// One place where the game offers an ad.
struct ProfileAdPos final : ProfileRecord<ProfileAdPos> {
    Saved<int32_t> AdType;
    // Absent until the game first sets it. Clearing the field gives an empty text, not an absent
    // one, because `Saved::Clear` builds the value from an empty string.
    SavedText AdPos;
    Saved<uint64_t> LastWatchTime;
    Saved<int32_t> WatchCount;

    // Pairs a name in the document with a pointer to the member. The names are strings of their
    // own, so renaming a member leaves the document as it is, while changing a string stops older
    // documents from matching that field.
    static constexpr auto Fields = std::tuple{
        Field{"_AdType", &ProfileAdPos::AdType},
        Field{"_AdPos", &ProfileAdPos::AdPos},
        Field{"_LastWatchTime", &ProfileAdPos::LastWatchTime},
        Field{"_WatchCount", &ProfileAdPos::WatchCount},
    };
};

struct ProfileAd final : ProfileRecord<ProfileAd> {
    Saved<uint64_t> ResetTime;
    Saved<int32_t> UserLayer;
    Nested<ProfileList<ProfileAdPos>> AdPlaces;
    Saved<int32_t> JumpState;

    static constexpr auto Fields = std::tuple{
        Field{"_ResetTime", &ProfileAd::ResetTime},
        Field{"_UserLayer", &ProfileAd::UserLayer},
        Field{"_AdPlaces", &ProfileAd::AdPlaces},
        Field{"_JumpState", &ProfileAd::JumpState},
    };
};

struct ProfileTutorialData final : ProfileRecord<ProfileTutorialData> {
    Nested<ProfileDict<int32_t, int32_t>> Progress;

    static constexpr auto Fields = std::tuple{Field{"_Progress", &ProfileTutorialData::Progress}};
};

struct ProfileTutorial final : ProfileRecord<ProfileTutorial> {
    Nested<ProfileDict<std::string, ProfileTutorialData>> Data;

    static constexpr auto Fields = std::tuple{Field{"_Data", &ProfileTutorial::Data}};
};

struct ProfileNotificationData final : ProfileRecord<ProfileNotificationData> {
    // Stored apart from the integer key under which `ProfileNotification` holds the record;
    // neither declaration makes one follow the other.
    Saved<int32_t> NotificationID;
    Saved<uint64_t> ResetTime;
    Saved<uint64_t> LastNotificationTime;
    Saved<int32_t> NotificationCount;

    static constexpr auto Fields = std::tuple{
        Field{"_NotificationID", &ProfileNotificationData::NotificationID},
        Field{"_ResetTime", &ProfileNotificationData::ResetTime},
        Field{"_LastNotificationTime", &ProfileNotificationData::LastNotificationTime},
        Field{"_NotificationCount", &ProfileNotificationData::NotificationCount},
    };
};

struct ProfileNotification final : ProfileRecord<ProfileNotification> {
    Nested<ProfileDict<int32_t, ProfileNotificationData>> NotificationData;

    static constexpr auto Fields = std::tuple{Field{"_NotificationData", &ProfileNotification::NotificationData}};
};

/// The purchases of one item in the shop.
struct ProfileShopItem final : ProfileRecord<ProfileShopItem> {
    Saved<int32_t> Id;
    Saved<uint64_t> LastBuyTime;
    // Does not fall back to 0 when a day ends: it is a plain number that keeps what it was last
    // given.
    Saved<int32_t> BuyCountDay;
    // Adding goes through `AddClamped`: at 2147483647 another `++` leaves the value as it is, and
    // since nothing differs, no change is counted.
    Saved<int32_t> BuyCountTotal;

    static constexpr auto Fields = std::tuple{
        Field{"_Id", &ProfileShopItem::Id},
        Field{"_LastBuyTime", &ProfileShopItem::LastBuyTime},
        Field{"_BuyCountDay", &ProfileShopItem::BuyCountDay},
        Field{"_BuyCountTotal", &ProfileShopItem::BuyCountTotal},
    };
};

/// One field of a shop that sells merge items.
struct ShopMergeField final : ProfileRecord<ShopMergeField> {
    Saved<int32_t> FieldId;
    Saved<int32_t> FieldState;
    // Assigning `FieldState` does not carry its old value over to here. Code that wants the old
    // value must copy it first, and the two assignments can count as two changes.
    Saved<int32_t> LastFieldState;
    Saved<int32_t> UnlockItemId;
    Saved<int32_t> ItemKind;
    Saved<int32_t> BuyCount;
    Saved<uint64_t> LastBuyTime;
    Saved<int32_t> ItemId;

    static constexpr auto Fields = std::tuple{
        Field{"_FieldId", &ShopMergeField::FieldId},
        Field{"_FieldState", &ShopMergeField::FieldState},
        Field{"_LastFieldState", &ShopMergeField::LastFieldState},
        Field{"_UnlockItemId", &ShopMergeField::UnlockItemId},
        Field{"_ItemKind", &ShopMergeField::ItemKind},
        Field{"_BuyCount", &ShopMergeField::BuyCount},
        Field{"_LastBuyTime", &ShopMergeField::LastBuyTime},
        Field{"_ItemId", &ShopMergeField::ItemId},
    };
};

struct ProfileShop final : ProfileRecord<ProfileShop> {
    Saved<uint64_t> ResetTime;
    Saved<uint64_t> LastPurchaseTime;
    Nested<ProfileList<ProfileShopItem>> ShopItems;
    // Has the same record type as `SpecialMergeItems` but a list of its own. Assigning one field
    // to the other copies the pointer, so both would then hold one list.
    Nested<ProfileList<ShopMergeField>> CommonMergeItems;
    Nested<ProfileList<ShopMergeField>> SpecialMergeItems;

    static constexpr auto Fields = std::tuple{
        Field{"_ResetTime", &ProfileShop::ResetTime},
        Field{"_LastPurchaseTime", &ProfileShop::LastPurchaseTime},
        Field{"_ShopItems", &ProfileShop::ShopItems},
        Field{"_CommonMergeItems", &ProfileShop::CommonMergeItems},
        Field{"_SpecialMergeItems", &ProfileShop::SpecialMergeItems},
    };
};

struct GiftStorageInfo final : ProfileRecord<GiftStorageInfo> {
    Saved<int32_t> id;
    Saved<uint64_t> closeTime;
    Saved<int32_t> state;

    static constexpr auto Fields = std::tuple{
        Field{"_id", &GiftStorageInfo::id},
        Field{"_closeTime", &GiftStorageInfo::closeTime},
        Field{"_state", &GiftStorageInfo::state},
    };
};

struct ProfileRateUs final : ProfileRecord<ProfileRateUs> {
    Nested<ProfileDict<std::string, int32_t>> hasShowedByOppo;

    static constexpr auto Fields = std::tuple{Field{"_hasShowedByOppo", &ProfileRateUs::hasShowedByOppo}};
};

// Has the same shape and inner document name as `ProfileRateUs`; the two stay apart in the
// document through `_RateUs` and `_LikeUs` in `ProfileSystem`.
struct ProfileLikeUs final : ProfileRecord<ProfileLikeUs> {
    Nested<ProfileDict<std::string, int32_t>> hasShowedByOppo;

    static constexpr auto Fields = std::tuple{Field{"_hasShowedByOppo", &ProfileLikeUs::hasShowedByOppo}};
};

/// The game's section for ads, tutorials, notifications, the shop, gifts and prompts.
struct ProfileSystem final : ProfileRecord<ProfileSystem> {
    Nested<ProfileAd> Ad;
    Nested<ProfileTutorial> Tutorial;
    Nested<ProfileNotification> Notification;
    Nested<ProfileShop> PurchaseHistory;
    Nested<ProfileDict<std::string, int32_t>> FunctionUnlock;
    Nested<ProfileDict<int32_t, GiftStorageInfo>> GiftStorageInfos;
    Nested<ProfileRateUs> RateUs;
    Nested<ProfileLikeUs> LikeUs;

    // These names are the top level of the section. The section itself goes by its C++ type name,
    // through `ProfileSections::KeyOf`, so renaming the struct changes its key, unlike renaming a
    // member.
    static constexpr auto Fields = std::tuple{
        Field{"_Ad", &ProfileSystem::Ad},
        Field{"_Tutorial", &ProfileSystem::Tutorial},
        Field{"_Notification", &ProfileSystem::Notification},
        Field{"_PurchaseHistory", &ProfileSystem::PurchaseHistory},
        Field{"_FunctionUnlock", &ProfileSystem::FunctionUnlock},
        Field{"_GiftStorageInfos", &ProfileSystem::GiftStorageInfos},
        Field{"_RateUs", &ProfileSystem::RateUs},
        Field{"_LikeUs", &ProfileSystem::LikeUs},
    };
};

}  // namespace MirelSDK::Profile
