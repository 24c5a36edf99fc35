/*
 * Drives the profile store and the account hub of one simulated device. StartHubs prepares the
 * engine at construction and again after each relaunch: it collects reports, records events and
 * steps both hubs in every frame. The hub and preference helpers go through GetEngine first, so
 * that a test can switch between several devices and each call reaches the right one.
 */
#include "tests/sdk/profile/player_device.h"

#include <gtest/gtest.h>

#include "platform/base/format.h"
#include "platform/device/preferences.h"
#include "platform/packages/crash_reporter.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/core/utils_time.h"
#include "sdk/events/events.h"
#include "sdk/events/server_events.h"
#include "sdk/records/standard_sections.h"

namespace MirelSDK {

namespace {

// Writes into the device's own list, so the messages are still there after a restart has put
// another collector in place.
class ReportCollector final : public CrashReporter {
public:
    explicit ReportCollector(Texts& reports) : _reports(reports) {}
    void RecordException(std::string_view message) override { _reports.emplace_back(message); }
    void SetUserId(std::string_view /*userId*/) override {}
    void SetCustomKey(std::string_view /*key*/, std::string_view /*value*/) override {}

private:
    Texts& _reports;
};

// The fallback for events that have no overload of their own. An exact match wins over the
// conversion to the base class, so only those are noted by their bare name.
std::string Detail(const IEvent&) { return ""; }
std::string Detail(const EventProfileResolved& event) { return event.Server ? " server" : " device"; }
std::string Detail(const EventProfileReplaced& event) { return event.UserSelect ? " chosen" : " forced"; }
std::string Detail(const EventCheckUpdate& event) { return " " + ToText(event.updateResult); }
std::string Detail(const EventNativeVersionChanged& event) { return " " + event.OldVersion + " " + event.NewVersion; }
std::string Detail(const EventOnRevenueChange& event) {
    return Format(" {0}+{1} max {2}", event.oldRevenue, event.addRevenue, event.highestRevenue);
}

template <class... Events>
void Record(Texts& events) {
    // The generic lambda keeps the static type of the event, and Detail is chosen by that type.
    const auto note = [&events](const auto& event) { events.push_back(SimpleTypeName(typeid(event)) + Detail(event)); };
    (UtilsEvent::Subscribe<Events>(note), ...);
}

}  // namespace

PlayerDevice::PlayerDevice() { StartHubs(); }

void PlayerDevice::Restart() {
    Relaunch();
    StartHubs();
}

void PlayerDevice::StartHubs() {
    Engine& engine = GetEngine();
    // Provided before the store's Init, because a stored document that cannot be read is reported
    // from there.
    engine.Provide<CrashReporter>(std::make_shared<ReportCollector>(reports));
    // Events that nobody took before a restart are dropped, so TakeEvents speaks of the current
    // run only.
    _events.clear();
    Record<EventSignIn, EventSignInOtherDevice, EventProfileCreated, EventProfileFetched, EventProfileConflict,
           EventProfileResolved, EventProfileReplaced, EventCheckUpdate, EventNativeVersionChanged,
           EventOnRevenueChange>(_events);

    // The clock comes first, since the store notes the login time while it reads the stored
    // document.
    UtilsTime::Init();
    Store().Init(Profile::CreateStandardSections());
    Account().Init();
    engine.EveryFrame(FramePhase::Input, [this, &engine] {
        UtilsTime::Update();
        Store().Update(engine.DeltaTime());
        Account().Update(engine.DeltaTime());
    });
}

Profile::ProfileHub& PlayerDevice::Store() {
    GetEngine();
    return Profile::ProfileHub::Instance();
}

PassportHub& PlayerDevice::Account() {
    GetEngine();
    return PassportHub::Instance();
}

bool PlayerDevice::SignIn() {
    const auto result = std::make_shared<std::optional<bool>>();
    Account().Login([result](bool success) { *result = success; }, nullptr, "test");
    EXPECT_TRUE(RunUntil([&] { return result->has_value(); })) << "The sign-in was never answered";
    // A login without an answer counts as failed, on top of the expectation above.
    return result->value_or(false);
}

void PlayerDevice::Push() {
    Store().SetSyncForceRemote(true);
    // Does not check that the push arrived. Tests that lose or refuse the answer depend on that.
    StepFrames(12);
}

std::string PlayerDevice::Stored(std::string_view key) {
    return UtilsEncryption::DecodeString(GetEngine().State<Preferences>().GetString(key));
}

void PlayerDevice::SetStored(std::string_view key, std::string_view text) {
    auto& preferences = GetEngine().State<Preferences>();
    preferences.SetString(key, UtilsEncryption::ToProtectString(text));
    // Flushed at once, so that a restart straight afterwards finds the new text.
    preferences.Flush();
}

PlayerDevice::Versions PlayerDevice::StoredVersions() {
    // std::stoull throws on empty text, so all three versions must have been stored before this is
    // called.
    return {std::stoull(Stored("p-v")), std::stoull(Stored("sp-v")), std::stoull(Stored("sp-vc"))};
}

}  // namespace MirelSDK
