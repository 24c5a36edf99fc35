/*
 * Gathers six stored records into one section and gives many of their values a flat name through
 * reference members. A reference holds no value of its own, so a write through it lands in the
 * record, where `WriteTo` and `ReadFrom` find it by way of `Fields`. `Clear` takes another path,
 * through the overridden `ClearFields`.
 */
#pragma once

#include "sdk/records/common_records.h"

namespace MirelSDK::Profile {

/// The SDK's own section: the account, the device, attribution, ad counters and payment totals. The document groups its
/// values in six records; code reaches them directly, as in `common->PlayerId = id`.
class ProfileCommon final : public ProfileRecord<ProfileCommon> {
    ProfileBaseData baseData;
    ProfileDeviceData deviceData;
    ProfileChannelData channelData;
    ProfileServiceData serviceData;
    ProfileAdData adData;
    ProfilePaymentData paymentData;

public:
    // The references bind while the object is built, so the records must stay declared above them.
    // Each type repeats the record's own, `OnChange` argument included, or the reference would not
    // bind. An object made by `CreateFresh` refers to its own records, not to those of the object
    // it came from.
    Saved<uint64_t, OnChange::SaveSoon>& PlayerId = baseData.PlayerId;
    Saved<uint64_t>& InstalledAt = baseData.InstalledAt;
    Saved<uint64_t>& UpdatedAt = baseData.UpdatedAt;
    Saved<uint64_t>& LastLoginAt = baseData.LastLoginAt;
    Saved<uint64_t>& LastLoginInterval = baseData.LastLoginInterval;
    Saved<uint64_t>& OnlineTime = baseData.OnlineTime;
    Saved<int32_t>& Platform = baseData.Platform;
    Saved<std::string>& Country = baseData.Country;
    Saved<std::string>& CountryEx = baseData.CountryEx;
    Saved<std::string>& Region = baseData.Region;
    Saved<std::string>& TimeZone = baseData.TimeZone;
    Saved<std::string>& BuildCode = baseData.BuildCode;

    Saved<std::string, OnChange::SaveSoon>& DeviceId = deviceData.DeviceId;
    Saved<std::string>& DeviceModel = deviceData.DeviceModel;
    Saved<std::string>& DeviceType = deviceData.DeviceType;
    Saved<std::string>& DeviceMemory = deviceData.DeviceMemory;
    Saved<std::string>& Adid = deviceData.Adid;
    Saved<std::string>& Idfa = deviceData.Idfa;
    Saved<std::string>& Gaid = deviceData.Gaid;

    Saved<std::string, OnChange::SaveSoon>& FacebookId = serviceData.FacebookId;
    Saved<std::string>& FacebookName = serviceData.FacebookName;
    Saved<std::string>& FacebookEmail = serviceData.FacebookEmail;
    Saved<std::string, OnChange::SaveSoon>& AdjustId = serviceData.AdjustId;
    Saved<std::string, OnChange::SaveSoon>& AppsFlyerId = serviceData.AppsFlyerId;
    Saved<std::string>& FirebaseInstanceId = serviceData.FirebaseId;
    Saved<std::string>& AppleAccountId = serviceData.AppleAccountId;
    Saved<std::string>& AppleName = serviceData.AppleName;
    Saved<std::string>& AppleEmail = serviceData.AppleEmail;

    Saved<uint32_t, OnChange::SaveSoon>& RevenueCount = paymentData.PaidCount;
    Saved<uint64_t, OnChange::SaveSoon>& RevenueUSDCents = paymentData.PaidTotal;
    Saved<uint64_t, OnChange::SaveSoon>& RevenueHighest = paymentData.PaidHighest;
    Saved<uint64_t, OnChange::SaveSoon>& FirstRevenueTime = paymentData.PaidTimeFirst;
    Saved<uint64_t, OnChange::SaveSoon>& LastRevenueTime = paymentData.PaidTimeLast;

    Saved<uint64_t>& AdCountResetTime = adData.AdCountResetTime;
    Saved<int32_t>& AdCountStageState = adData.AdCountStageState;
    Saved<int32_t>& AdRewardWatchedCount = adData.AdRewardWatchedCount;
    Nested<ProfileDict<std::string, int32_t>, OnChange::Nothing>& AdWatchedCountTotal = adData.AdWatchedCountTotal;

    ProfileChannelData& Marketing = channelData;
    // The whole payment record under a second name: `ActiveData.PaidCount` and `RevenueCount` are
    // the same object.
    ProfilePaymentData& ActiveData = paymentData;

    /// Free for the game's use. Each change is saved and pushed on the next frame.
    ProfileDict<std::string, std::string> Extensions{true, true};

    // Lists the records and not the references, because C++ has no pointer to a reference member.
    // `Extensions` is read over what it already holds: with keys `a` and `b` held and a document
    // that has `b` and `c`, all three remain, and `b` takes the document's value.
    static constexpr auto Fields = std::tuple{
        Field{"baseData", &ProfileCommon::baseData},       Field{"deviceData", &ProfileCommon::deviceData},
        Field{"channelData", &ProfileCommon::channelData}, Field{"serviceData", &ProfileCommon::serviceData},
        Field{"adData", &ProfileCommon::adData},           Field{"paymentData", &ProfileCommon::paymentData},
        Field{"extensions", &ProfileCommon::Extensions},
    };

protected:
    // Replaces the walk over `Fields`, so a record or container added there is reset only once
    // this override clears it too.
    void ClearFields() override;
};

}  // namespace MirelSDK::Profile
