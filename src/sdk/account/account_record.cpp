#include "sdk/account/account_record.h"

#include "proto/account.pb.h"
#include "sdk/core/utils_log.h"
#include "sdk/core/utils_time.h"
#include "sdk/profile/common_facts.h"
#include "sdk/records/profile_common.h"

namespace MirelSDK {

using Profile::ProfileCommon;

namespace {

constexpr uint64_t SecondsPerDay = 86400;

void TakeIfGiven(auto& field, const std::string& value) {
    if (!value.empty()) field = value;
}

void FillIfEmpty(auto& field, const std::string& value) {
    if (field->empty()) field = value;
}

// The day of the install is the first.
uint32_t RegisterDays(uint64_t installedAtSeconds, uint64_t now) {
    if (installedAtSeconds == 0 || installedAtSeconds >= now) return 1;
    return static_cast<uint32_t>(((now - installedAtSeconds) / SecondsPerDay) + 1);
}

}  // namespace

void UpdateStorageAfterLogin(ProfileCommon& common, const Protocol::SignInResponse& response) {
    UtilsLog::W("[Login] Login AppleId = {0} AppleEmail = {1}", response.apple_account_id(), response.apple_email());
    common.PlayerId = response.player_id();
    TakeIfGiven(common.FacebookId, response.fb_id());
    TakeIfGiven(common.FacebookName, response.fb_name());
    TakeIfGiven(common.FacebookEmail, response.fb_email());
    if (common.InstalledAt == 0) common.InstalledAt = response.server_ts();
    FillIfEmpty(common.Country, response.region_info().iso_code());
    FillIfEmpty(common.Region, response.region_info().region_code());
    FillIfEmpty(common.TimeZone, response.region_info().timezone());
    FillIfEmpty(common.AppleAccountId, response.apple_account_id());
    FillIfEmpty(common.AppleEmail, response.apple_email());
    Profile::UpdateCountryMark(common);
}

void CountActiveDays(ProfileCommon& common) {
    Profile::ProfilePaymentData& days = common.ActiveData;
    const uint64_t now = UtilsTime::TimeSeconds();
    const uint64_t today = now / SecondsPerDay;
    const uint64_t last = days.ActiveTimeLast / SecondsPerDay;
    if (today > last) {
        ++days.ActiveDaysTotal;
        days.ActiveTimeLast = now;
        days.ActiveDaysContinuous = today == last + 1 ? days.ActiveDaysContinuous + 1 : 1;
    }
    const uint32_t registerDays = RegisterDays(common.InstalledAt / 1000, now);
    if (registerDays > days.RegisterDaysTotal) days.RegisterDaysTotal = registerDays;
}

}  // namespace MirelSDK
