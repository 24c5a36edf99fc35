/*
 * Copies what sign-ins and account links report into the common record, then sends the changed
 * properties to the services through `ServiceHub`. Two small helpers decide who wins:
 * `TakeIfGiven` lets a new value replace the old, `FillIfEmpty` keeps what is there. The record is
 * written first, because the property lists are read back from it. The same record supplies the
 * player's identity and the counts of active and registered days.
 */
#include "sdk/account/account_record.h"

#include "sdk/codec/utils_player_id.h"
#include "sdk/core/utils_log.h"
#include "sdk/core/utils_time.h"
#include "sdk/device/utils_device.h"
#include "sdk/profile/common_facts.h"
#include "sdk/protocol/messages.h"
#include "sdk/records/profile_common.h"
#include "sdk/services/service_hub.h"
#include "sdk/services/service_thinking_analytics.h"

namespace MirelSDK {

using Profile::ProfileCommon;

namespace {

constexpr uint64_t SecondsPerDay = 86400;

// An empty value counts as not given and leaves the field alone.
void TakeIfGiven(auto& field, const std::string& value) {
    if (!value.empty()) field = value;
}

void FillIfEmpty(auto& field, const std::string& value) {
    if (field->empty()) field = value;
}

Parameters FacebookProperties(const ProfileCommon& common) {
    return {{"facebook_id", common.FacebookId.Get()},
            {"facebook_email", common.FacebookEmail.Get()},
            {"facebook_name", common.FacebookName.Get()}};
}

Parameters AppleProperties(const ProfileCommon& common) {
    return {{"apple_id", common.AppleAccountId.Get()}, {"apple_email", common.AppleEmail.Get()}};
}

// The day of the install is the first.
uint32_t RegisterDays(uint64_t installedAtSeconds, uint64_t now) {
    // An unknown install time, or one not before now, counts as the first day. Without this the
    // unsigned subtraction could wrap to a huge number.
    if (installedAtSeconds == 0 || installedAtSeconds >= now) return 1;
    // Counts full spans of 24 hours since the install, not calendar days: 90000 seconds later,
    // 90000 / 86400 is 1, so this is day 2.
    return static_cast<uint32_t>(((now - installedAtSeconds) / SecondsPerDay) + 1);
}

}  // namespace

void UpdateStorageAfterLogin(ProfileCommon& common, const Protocol::SignInResponse& response) {
    UtilsLog::W("[Login] Login AppleId = {0} AppleEmail = {1}", response.apple_account_id(), response.apple_email());
    common.PlayerId = response.player_id();
    TakeIfGiven(common.FacebookId, response.fb_id());
    TakeIfGiven(common.FacebookName, response.fb_name());
    TakeIfGiven(common.FacebookEmail, response.fb_email());
    // Set once and then kept, so later sign-ins do not move the install date. `CountActiveDays`
    // reads it as milliseconds.
    if (common.InstalledAt == 0) common.InstalledAt = response.server_ts();
    FillIfEmpty(common.Country, response.region_info().iso_code());
    FillIfEmpty(common.Region, response.region_info().region_code());
    FillIfEmpty(common.TimeZone, response.region_info().timezone());
    FillIfEmpty(common.AppleAccountId, response.apple_account_id());
    FillIfEmpty(common.AppleEmail, response.apple_email());
    // Comes after the region fields, so that it works on a record that already has them.
    Profile::UpdateCountryMark(common);
    Parameters accounts = FacebookProperties(common);
    // Merged into one list, so both accounts go out in a single call.
    for (const auto& [key, value] : AppleProperties(common)) accounts.Set(key, value);
    ServiceHub::Instance().UserSet(accounts);
}

void TakeLinkedAccount(ProfileCommon& common, const Protocol::LinkFBResponse& response) {
    FillIfEmpty(common.FacebookId, response.fb_id());
    FillIfEmpty(common.FacebookName, response.fb_name());
    FillIfEmpty(common.FacebookEmail, response.fb_email());
    ServiceHub::Instance().UserSet(FacebookProperties(common));
}

void TakeLinkedAccount(ProfileCommon& common, const Protocol::LinkAppleResponse& response) {
    FillIfEmpty(common.AppleAccountId, response.apple_account_id());
    FillIfEmpty(common.AppleEmail, response.apple_email());
    ServiceHub::Instance().UserSet(AppleProperties(common));
}

void ForgetFacebookAccount(ProfileCommon& common) {
    // `TakeLinkedAccount` leaves filled fields alone, so all three must be emptied before another
    // account can take their place. The services are sent the empty values too.
    common.FacebookId = "";
    common.FacebookName = "";
    common.FacebookEmail = "";
    ServiceHub::Instance().UserSet(FacebookProperties(common));
}

void ForgetAppleAccount(ProfileCommon& common) {
    common.AppleAccountId = "";
    common.AppleEmail = "";
    ServiceHub::Instance().UserSet(AppleProperties(common));
}

void ReportPlayer(const ProfileCommon& common) {
    ServiceHub& services = ServiceHub::Instance();
    // The user id is the plain number as text, while the `player_id` property below carries the
    // converted form.
    if (const auto analytics = services.ServiceThinkingAnalytics) analytics->SetUserId(ToText(common.PlayerId.Get()));
    const Parameters player{{"player_id", UtilsPlayerId::DecimalToBased(common.PlayerId)}};
    services.SetSuperProperties(player);
    services.UserSet(player);
    services.UserSetOnce({{"register_time", common.InstalledAt.Get()}, {"is_test", UtilsDevice::IsTest()}});
}

void CountActiveDays(ProfileCommon& common) {
    Profile::ProfilePaymentData& days = common.ActiveData;
    const uint64_t now = UtilsTime::TimeSeconds();
    const uint64_t today = now / SecondsPerDay;
    // Both times are in seconds, so the division numbers the UTC days. A record that was never
    // counted has last day 0, and today becomes its first active day.
    const uint64_t last = days.ActiveTimeLast / SecondsPerDay;
    if (today > last) {
        ++days.ActiveDaysTotal;
        days.ActiveTimeLast = now;
        // If the last active day was 20000, day 20001 adds one to the run and day 20003 starts
        // again at 1. A second call on the same day, or a clock set back to an earlier one,
        // changes none of this.
        days.ActiveDaysContinuous = today == last + 1 ? days.ActiveDaysContinuous + 1 : 1;
    }
    const uint32_t registerDays = RegisterDays(common.InstalledAt / 1000, now);
    // The stored count only grows, even if the clock is set back; the report below carries the
    // count just worked out.
    if (registerDays > days.RegisterDaysTotal) days.RegisterDaysTotal = registerDays;
    ServiceHub::Instance().UserSet({{"active_days", days.ActiveDaysTotal.Get()}, {"register_days", registerDays}});
}

}  // namespace MirelSDK
