/*
 * Writes into the common record what the device, the attribution service and the clock can tell.
 * Most facts are filled only while their field is empty, so the first answer stays and an empty
 * one is asked for again at the next refresh. The build code is the exception: it is compared,
 * announced and overwritten each time. The country mark and the login times are separate steps,
 * which work on the values of a document that has just been read.
 */
#include "sdk/profile/common_facts.h"

#include "platform/base/format.h"
#include "sdk/core/utils_time.h"
#include "sdk/device/utils_device.h"
#include "sdk/device/utils_native.h"
#include "sdk/events/events.h"
#include "sdk/records/profile_common.h"
#include "sdk/services/service_apps_flyer.h"
#include "sdk/services/service_hub.h"

namespace MirelSDK::Profile {

namespace {

// Two reads this close together are one login.
constexpr uint64_t SameLoginMilliseconds = 600;

// The player's id and the push token go to the service on each refresh, once they are known.
// Conversion data may be there only at a later refresh, so the campaign fields wait for it.
void RefreshAttribution(ProfileCommon& common, ServiceAppsFlyer& service) {
    if (common.AppsFlyerId->empty()) common.AppsFlyerId = service.GetTrackID();
    if (common.PlayerId != 0) service.SetSessionParameter("playerId", ToText(common.PlayerId.Get()));
    if (!common.FirebaseInstanceId->empty()) service.SetPushToken(common.FirebaseInstanceId.Get());
    if (!service.HasConversionData()) return;
    ProfileChannelData& channel = common.Marketing;
    if (channel.Campaign->empty()) channel.Campaign = service.GetConversionDataString("campaign");
    if (channel.AdGroup->empty()) channel.AdGroup = service.GetConversionDataString("adgroup");
}

void RefreshDevice(ProfileCommon& common) {
    if (common.DeviceType->empty()) common.DeviceType = UtilsDevice::GetDeviceType();
    if (common.DeviceModel->empty()) common.DeviceModel = UtilsDevice::GetDeviceModel();
    if (common.DeviceMemory->empty()) common.DeviceMemory = ToText(UtilsDevice::GetTotalMemory());
}

void RefreshBuild(ProfileCommon& common) {
    const std::string build = ToText(UtilsNative::AndroidVersionCode());
    // A record without a build code announces nothing. With "41" stored and build 42 running, the
    // event carries "41" and "42", and it is sent while the record still holds "41".
    if (!common.BuildCode->empty() && common.BuildCode.Get() != build) {
        UtilsEvent::Send(EventNativeVersionChanged(common.BuildCode, build));
    }
    common.BuildCode = build;
}

}  // namespace

void RefreshCommonFacts(ProfileCommon& common) {
    common.Platform = static_cast<int32_t>(UtilsDevice::GetPlatform());
    if (const auto service = ServiceHub::Instance().ServiceAppsFlyer) RefreshAttribution(common, *service);
    RefreshDevice(common);
    RefreshBuild(common);
}

void UpdateCountryMark(ProfileCommon& common) {
    // Either mark is final here: "CN" is not taken back when the player's country changes later.
    if (common.CountryEx.Get() == "G" || common.CountryEx.Get() == "CN") return;
    if (common.Country.Get() == "CN" || UtilsNative::GetCountryIsoCode() == "CN") common.CountryEx = "CN";
}

void UpdateLastLogin(ProfileCommon& common) {
    const uint64_t now = UtilsTime::TimeMilliseconds();
    // A record without a login time falls back on the last active time, which is multiplied by
    // 1000 to match the milliseconds of `now`.
    const uint64_t previous = common.LastLoginAt != 0 ? common.LastLoginAt : common.ActiveData.ActiveTimeLast * 1000;
    common.LastLoginAt = now;
    if (previous == 0) return;
    // The clock has been set back. The subtraction below is unsigned and would wrap round to a
    // huge interval.
    if (previous > now) {
        common.LastLoginInterval = 0;
    } else if (now - previous >= SameLoginMilliseconds || common.LastLoginInterval == 0) {
        common.LastLoginInterval = now - previous;
    }
}

}  // namespace MirelSDK::Profile
