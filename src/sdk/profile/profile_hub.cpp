/*
 * Runs the saved profile frame by frame. `Init` registers the sections, loads the stored copy into
 * them and starts listening for purchases; from then on `Update` gives the local save, the push
 * and the refresh their turn, each on its own timer. Saves go through `_local` and pushes through
 * `_sync`, which works on that same `_local`. `Update` does nothing before `Init`, while a restart
 * is awaited, or while the player has a conflict to settle.
 */
#include "sdk/profile/profile_hub.h"

#include "platform/device/preferences.h"
#include "sdk/profile/common_facts.h"
#include "sdk/profile/purchase_totals.h"
#include "sdk/records/profile_common.h"

namespace MirelSDK::Profile {

void ProfileHub::Init(const ProfileSections::List& storages) {
    // Ends the subscription of an earlier `Init`, so that the purchase handler is not subscribed
    // on top of itself.
    Release();
    ProfileSections::Current().Register(storages);
    _local.Load();
    _initialized = true;
    UtilsEvent::Subscribe<EventIAPSuccess>(&OnIAPSuccess);
}

void ProfileHub::Release() {
    if (std::exchange(_initialized, false)) UtilsEvent::Unsubscribe<EventIAPSuccess>(&OnIAPSuccess);
}

uint64_t ProfileHub::PlayerId() const {
    const auto common = _initialized ? FindProfile<ProfileCommon>() : nullptr;
    return common ? common->PlayerId.Get() : 0;
}

void ProfileHub::SaveToLocal(bool persistence) {
    _local.Save();
    if (persistence) Preferences::Current().Flush();
}

void ProfileHub::SaveBeforeLeaving() {
    if (!_initialized || IsWaitRestart) return;
    if (SyncForce() || _local.HasUnsavedChanges()) _local.Save();
    Preferences::Current().Flush();
}

void ProfileHub::Clear(bool all) { ProfileSections::Current().Clear(all ? "" : "ProfileCommon"); }

void ProfileHub::UpdateCountryEx() {
    if (const auto common = FindProfile<ProfileCommon>()) UpdateCountryMark(*common);
}

void ProfileHub::Update(float deltaTime) {
    if (!_initialized || IsWaitRestart || IsProfileConflict()) return;
    SaveWhenDue(deltaTime);
    PushWhenDue(deltaTime);
    RefreshWhenDue(deltaTime);
}

void ProfileHub::SaveWhenDue(float deltaTime) {
    _localTickTime += deltaTime;
    // The timer also runs while there is nothing to save, so the first change after a quiet second
    // is saved on the next frame.
    const bool due = SyncForce() || (_localTickTime > LocalIntervalSec && _local.HasUnsavedChanges());
    if (!due) return;
    SetSyncForce(false);
    _localTickTime = 0;
    _local.Save();
}

void ProfileHub::PushWhenDue(float deltaTime) {
    _remoteTickTime += deltaTime;
    const bool due = SyncForceRemote() || _remoteTickTime > RemoteIntervalSec;
    // Leaving here keeps both the request and the elapsed time, so the push goes out on the first
    // frame that allows it.
    if (!due || !_sync.CanPush()) return;
    SetSyncForceRemote(false);
    _remoteTickTime = 0;
    _sync.UpdateProfile();
}

// Often at first, while the services are still finding things out, and then ever more rarely.
void ProfileHub::RefreshWhenDue(float deltaTime) {
    _refreshTick += deltaTime;
    if (_refreshTick <= _refreshInterval) return;
    _refreshTick = 0;
    // The waits are 1, 2, 4 and so on up to 64 seconds, and stay there.
    if (_refreshInterval < RefreshIntervalMax) _refreshInterval *= 2;
    if (const auto common = FindProfile<ProfileCommon>()) RefreshCommonFacts(*common);
}

}  // namespace MirelSDK::Profile
