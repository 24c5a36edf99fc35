#include "framework/analytics/bi_online_time.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/analytics/bi.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/device/preferences.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/utils_log.h"
#include "sdk/core/utils_time.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_sections.h"

namespace Mirel::Framework {

using Profile::ProfileCommon;

namespace {

constexpr int32_t MilestoneDays[] = {1, 3, 7, 15, 30, 60, 90};
constexpr float MillisecondsPerDay = 86'400'000;
constexpr double MillisecondsPerMinute = 60'000;

// Unix milliseconds: up to when the online time has been counted, and when the milestones of `player` have been
// looked for. Each player's days count from their own install.
struct OnlineTimeMarks {
    uint64_t lastRecordTime = 0;
    uint64_t player = 0;
    uint64_t compreTime = 0;
};

OnlineTimeMarks& Marks() { return Engine::Current().State<OnlineTimeMarks>(); }
std::shared_ptr<ProfileCommon> Common() { return Profile::ProfileSections::Current().Get<ProfileCommon>(); }

uint64_t DifferenceOrZero(uint64_t later, uint64_t earlier) { return later > earlier ? later - earlier : 0; }

// Unix milliseconds, as text: when the player's milestones were last compared on this device, by any run.
std::string ComparedAtKey(uint64_t player) { return Format("MilestonesComparedAt.{0}", player); }
// The one mark that earlier versions kept for the whole device. It is only read: as it can make a day be lost but
// never repeated, it stands for every player who has no mark of their own yet.
constexpr std::string_view DeviceComparedAtKey = "MilestonesComparedAt";

// Absent before the player's first milestone on this device, and then the login's time has to do.
uint64_t StoredComparedAt(uint64_t player) {
    const Preferences& preferences = Preferences::Current();
    const std::string key = ComparedAtKey(player);
    const std::string_view found = preferences.HasKey(key) ? std::string_view(key) : DeviceComparedAtKey;
    return ParseNumber<uint64_t>(preferences.GetString(found)).value_or(0);
}

// Answers whether the mark is on the disk. When it is not, it is taken back, so that this run and the next look again.
bool StoreComparedAt(uint64_t player, uint64_t time) {
    Preferences& preferences = Preferences::Current();
    const std::string key = ComparedAtKey(player);
    const std::optional<std::string> before =
        preferences.HasKey(key) ? std::optional(preferences.GetString(key)) : std::nullopt;
    preferences.SetString(key, ToText(time));
    if (preferences.Flush()) return true;
    if (before) {
        preferences.SetString(key, *before);
    } else {
        preferences.DeleteKey(key);
    }
    return false;
}

// The previous run began at the login's time less its interval, and may have reported a day that ended after.
void TakeComparedAt(const ProfileCommon& common) {
    OnlineTimeMarks& marks = Marks();
    if (marks.player != common.PlayerId) {
        marks.player = common.PlayerId;
        marks.compreTime = 0;
    }
    marks.compreTime = std::max({marks.compreTime, StoredComparedAt(marks.player),
                                 DifferenceOrZero(common.LastLoginAt, common.LastLoginInterval)});
}

void OnlineTimeBI() {
    const auto common = Common();
    if (common->InstalledAt == 0) return;
    const auto daysOld = [&](uint64_t time) {
        const auto age = static_cast<float>(DifferenceOrZero(time, common->InstalledAt));
        return ToInteger<int32_t>(std::ceil(age / MillisecondsPerDay));
    };
    if (Marks().player != common->PlayerId) TakeComparedAt(*common);
    const uint64_t now = UtilsTime::TimeMilliseconds();
    const int32_t daysBefore = daysOld(Marks().compreTime);
    const int32_t daysNow = daysOld(now);
    if (daysBefore >= daysNow) return;

    // On the disk before the first event leaves: a kill in between may lose a day's report, but never repeat one.
    if (!StoreComparedAt(common->PlayerId, now)) return;
    Marks().compreTime = now;
    const auto minutes = ToInteger<int32_t>(std::ceil(static_cast<double>(common->OnlineTime) / MillisecondsPerMinute));
    for (const int32_t days : MilestoneDays) {
        if (days < daysBefore || days >= daysNow) continue;
        const std::string eventName = Format("time_d{0}", days);
        UtilsLog::L("OnDaysAfterInstalled:{0}{1}", eventName, minutes);
        BI::TrackEventMarket(eventName, {{"time", minutes}});
    }
}

void Record(bool force) {
    const uint64_t now = UtilsTime::TimeMilliseconds();
    uint64_t& last = Marks().lastRecordTime;
    if (last == 0 || last > now) last = now;
    if (!force && now - last < BIOnlineTime::INTERVAL) return;
    Common()->OnlineTime += now - std::exchange(last, now);
    OnlineTimeBI();
}

void SaveOnlineTime(const bool& /*quitting*/) { Record(true); }

}  // namespace

void BIOnlineTime::Init() {
    const auto common = Common();
    if (!std::exchange(_counting, true)) {
        MessageDispatch::Instance().AddEventListener<bool>(MessageCoreType::Application_Quit, &SaveOnlineTime);
    }
    OnlineTimeMarks& marks = Marks();
    marks.lastRecordTime = std::max(marks.lastRecordTime, common->LastLoginAt.Get());
    TakeComparedAt(*common);
    OnlineTimeBI();
    SystemBase::Init();
}

void BIOnlineTime::Update() {
    if (_counting) Record(false);
    SystemBase::Update();
}

void BIOnlineTime::Release() {
    if (std::exchange(_counting, false)) {
        MessageDispatch::Instance().RemoveEventListener<bool>(MessageCoreType::Application_Quit, &SaveOnlineTime);
    }
    SystemBase::Release();
}

}  // namespace Mirel::Framework
