/*
 * Lays out the account, device, install source, service, ad and payment sections of the saved
 * profile as plain records. A struct declares its members and then a static `Fields` tuple that
 * pairs a document key with a pointer to the member, so a member missing from the tuple has no key
 * in the document. The `OnChange` argument marks some members `SaveSoon` and one `Nothing`; the
 * other `Saved` members take the default. The records only store counters and times: whoever sets
 * them must keep related values in step.
 */
#pragma once

#include "sdk/records/profile_dict.h"

// The records that make up `ProfileCommon`. Times are Unix milliseconds unless a comment says otherwise.

namespace MirelSDK::Profile {

/// The account, its times and where the player is.
struct ProfileBaseData final : ProfileRecord<ProfileBaseData> {
    // The one member of this record marked `SaveSoon`.
    Saved<uint64_t, OnChange::SaveSoon> PlayerId;
    Saved<uint64_t> InstalledAt;  ///< The server's time at the first sign-in.
    Saved<uint64_t> UpdatedAt;    ///< The last local save.
    Saved<uint64_t> LastLoginAt;  ///< The last time a document was read.
    // Nothing here derives this from `LastLoginAt`; code that records a sign-in has to set both.
    Saved<uint64_t> LastLoginInterval;
    Saved<std::string> BuildCode;
    Saved<int32_t> Platform;
    Saved<std::string> Country;
    Saved<std::string> CountryEx;  ///< "CN" once the player is seen there, unless the game has set "G".
    Saved<std::string> Region;
    Saved<std::string> TimeZone;
    // A duration, although it shares its type with the times above: 90000 means a minute and a
    // half.
    Saved<uint64_t> OnlineTime;  ///< Milliseconds spent in the app.

    // The class is still incomplete at this point, so the initializer can name only members
    // declared above it; `Fields` must stay below them. Renaming a member leaves the document
    // alone, but renaming a key parts the member from values already saved under the old one.
    static constexpr auto Fields = std::tuple{
        Field{"playerId", &ProfileBaseData::PlayerId},
        Field{"installedAt", &ProfileBaseData::InstalledAt},
        Field{"updatedAt", &ProfileBaseData::UpdatedAt},
        Field{"lastLoginAt", &ProfileBaseData::LastLoginAt},
        Field{"lastLoginInterval", &ProfileBaseData::LastLoginInterval},
        Field{"buildCode", &ProfileBaseData::BuildCode},
        Field{"platform", &ProfileBaseData::Platform},
        Field{"country", &ProfileBaseData::Country},
        Field{"countryEx", &ProfileBaseData::CountryEx},
        Field{"region", &ProfileBaseData::Region},
        Field{"timeZone", &ProfileBaseData::TimeZone},
        Field{"onlineTime", &ProfileBaseData::OnlineTime},
    };
};

// Identifiers and a description of the device, held entirely as text. That includes
// `DeviceMemory`, which must be parsed before it is compared as an amount: as texts, "8" sorts
// after "16".
struct ProfileDeviceData final : ProfileRecord<ProfileDeviceData> {
    Saved<std::string, OnChange::SaveSoon> DeviceId;
    Saved<std::string> Adid;
    Saved<std::string> Idfa;
    Saved<std::string> Gaid;
    Saved<std::string> DeviceModel;
    Saved<std::string> DeviceType;
    Saved<std::string> DeviceMemory;

    static constexpr auto Fields = std::tuple{
        Field{"deviceId", &ProfileDeviceData::DeviceId},
        Field{"adid", &ProfileDeviceData::Adid},
        Field{"idfa", &ProfileDeviceData::Idfa},
        Field{"gaid", &ProfileDeviceData::Gaid},
        Field{"deviceModel", &ProfileDeviceData::DeviceModel},
        Field{"deviceType", &ProfileDeviceData::DeviceType},
        Field{"deviceMemory", &ProfileDeviceData::DeviceMemory},
    };
};

/// Where the install came from.
struct ProfileChannelData final : ProfileRecord<ProfileChannelData> {
    // These texts may contain anything, since `DocumentWriter` escapes what JSON reserves: a"b is
    // written as "a\"b".
    Saved<std::string> Tracker;
    Saved<std::string> Network;
    Saved<std::string> Campaign;
    Saved<std::string> AdGroup;
    Saved<std::string> Creative;
    Saved<std::string> ClickLabel;

    static constexpr auto Fields = std::tuple{
        Field{"tracker", &ProfileChannelData::Tracker},   Field{"network", &ProfileChannelData::Network},
        Field{"campaign", &ProfileChannelData::Campaign}, Field{"adGroup", &ProfileChannelData::AdGroup},
        Field{"creative", &ProfileChannelData::Creative}, Field{"clickLabel", &ProfileChannelData::ClickLabel},
    };
};

/// Who the player is to the outside services.
struct ProfileServiceData final : ProfileRecord<ProfileServiceData> {
    // Three ids in this record are marked `SaveSoon`: this one, `AdjustId` and `AppsFlyerId`.
    Saved<std::string, OnChange::SaveSoon> FacebookId;
    Saved<std::string> FacebookName;
    Saved<std::string> FacebookEmail;
    Saved<std::string> AppleAccountId;
    Saved<std::string> AppleName;
    Saved<std::string> AppleEmail;
    Saved<std::string, OnChange::SaveSoon> AdjustId;
    Saved<std::string, OnChange::SaveSoon> AppsFlyerId;
    Saved<std::string> FirebaseId;  ///< The push token.

    static constexpr auto Fields = std::tuple{
        Field{"facebookId", &ProfileServiceData::FacebookId},
        Field{"facebookName", &ProfileServiceData::FacebookName},
        Field{"facebookEmail", &ProfileServiceData::FacebookEmail},
        Field{"appleAccountId", &ProfileServiceData::AppleAccountId},
        Field{"appleName", &ProfileServiceData::AppleName},
        Field{"appleEmail", &ProfileServiceData::AppleEmail},
        Field{"adjustId", &ProfileServiceData::AdjustId},
        Field{"appsFlyerId", &ProfileServiceData::AppsFlyerId},
        Field{"firebaseId", &ProfileServiceData::FirebaseId},
    };
};

struct ProfileAdData final : ProfileRecord<ProfileAdData> {
    // The policy `Nothing` sets this dictionary apart from the counters below, which take the
    // default.
    Nested<ProfileDict<std::string, int32_t>, OnChange::Nothing> AdWatchedCountTotal;  ///< By the name of the ad type.
    Saved<uint64_t> AdCountResetTime;                                                  ///< Unix seconds.
    Saved<int32_t> AdCountStageState;
    Saved<int32_t> AdRewardWatchedCount;
    Saved<int32_t> AdInterstitialCount;

    // The first key begins with a capital, unlike the others. JSON names are case-sensitive, so it
    // must keep that form to match saved documents.
    static constexpr auto Fields = std::tuple{
        Field{"AdWatchedCountTotal", &ProfileAdData::AdWatchedCountTotal},
        Field{"adCountResetTime", &ProfileAdData::AdCountResetTime},
        Field{"adCountStageState", &ProfileAdData::AdCountStageState},
        Field{"adRewardWatchedCount", &ProfileAdData::AdRewardWatchedCount},
        Field{"adInterstitialCount", &ProfileAdData::AdInterstitialCount},
    };
};

/// Active days and purchases. Money is in US cents.
struct ProfilePaymentData final : ProfileRecord<ProfilePaymentData> {
    // The moment stored here as 1700000000 would be 1700000000000 in a millisecond field.
    Saved<uint64_t> ActiveTimeLast;  ///< Unix seconds.
    Saved<uint32_t> RegisterDaysTotal;
    Saved<uint32_t> ActiveDaysTotal;
    Saved<uint32_t> ActiveDaysContinuous;
    Saved<uint64_t> ActivePaid;
    // Held directly rather than inside `Saved` or `Nested`, so no change policy is named for it
    // here.
    ProfileDict<int32_t, uint64_t> ActivePaidDays;
    Saved<uint32_t, OnChange::SaveSoon> PaidCount;
    // Whole cents keep sums exact: 499 is 4.99 dollars, and adding 999 gives 1498.
    Saved<uint64_t, OnChange::SaveSoon> PaidTotal;
    Saved<uint64_t, OnChange::SaveSoon> PaidHighest;
    // In milliseconds, while `ActiveTimeLast` in the same record is in seconds; bring them to one
    // unit before comparing.
    Saved<uint64_t, OnChange::SaveSoon> PaidTimeFirst;
    Saved<uint64_t, OnChange::SaveSoon> PaidTimeLast;

    static constexpr auto Fields = std::tuple{
        Field{"activeTimeLast", &ProfilePaymentData::ActiveTimeLast},
        Field{"registerDaysTotal", &ProfilePaymentData::RegisterDaysTotal},
        Field{"activeDaysTotal", &ProfilePaymentData::ActiveDaysTotal},
        Field{"activeDaysContinuous", &ProfilePaymentData::ActiveDaysContinuous},
        Field{"activePaid", &ProfilePaymentData::ActivePaid},
        Field{"activePaidDays", &ProfilePaymentData::ActivePaidDays},
        Field{"paidCount", &ProfilePaymentData::PaidCount},
        Field{"paidTotal", &ProfilePaymentData::PaidTotal},
        Field{"paidHighest", &ProfilePaymentData::PaidHighest},
        Field{"paidTimeFirst", &ProfilePaymentData::PaidTimeFirst},
        Field{"paidTimeLast", &ProfilePaymentData::PaidTimeLast},
    };
};

}  // namespace MirelSDK::Profile
