#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "sdk/core/singleton.h"
#include "sdk/profile/local_profile.h"
#include "sdk/profile/profile_sync.h"
#include "sdk/records/profile_sections.h"

namespace MirelSDK::Profile {

/// The player's saved state. Change a field of a section, and the rest follows by itself:
///
///     ProfileHub::Instance().GetProfile<ProfilePlayerInfo>()->Level += 1;
///
/// Changes are saved on the device within a second, and pushed to the server within thirty while the player is signed
/// in. When the server holds a copy from another device, `EventProfileConflict` asks for the player's choice.
/// Main thread only.
class ProfileHub final : public Singleton<ProfileHub> {
public:
    static constexpr float LocalIntervalSec = 1;
    static constexpr float RemoteIntervalSec = 30;
    static constexpr float RefreshIntervalMax = 64;

    /// The version of the document's format.
    static std::string_view ProfileVersion() { return "1"; }

    /// Registers the sections, in the order of the document, and loads the stored profile into them.
    void Init(const ProfileSections::List& storages);
    void Release();
    bool Initialized() const { return _initialized; }

    /// Throws `StateError` when no such section is registered, and `TypeMismatchError` when its name is another type's.
    template <std::derived_from<ProfileBase> T>
    std::shared_ptr<T> GetProfile() const {
        return ProfileSections::Current().Get<T>();
    }

    /// The same, but null instead of an error.
    template <std::derived_from<ProfileBase> T>
    std::shared_ptr<T> FindProfile() const {
        return ProfileSections::Current().Find<T>();
    }

    /// 0 until there has been a sign-in.
    uint64_t PlayerId() const;

    /// Rises by one with every change.
    uint64_t LocalVersion() const { return ProfileChanges::Current().localVersion; }
    void SetLocalVersion(uint64_t version) { ProfileChanges::Current().localVersion = version; }

    /// Ask for a local save on the next frame, and for a push on the next frame that allows one.
    bool SyncForce() const { return ProfileChanges::Current().syncForce; }
    void SetSyncForce(bool force) { ProfileChanges::Current().syncForce = force; }
    bool SyncForceRemote() const { return ProfileChanges::Current().syncForceRemote; }
    void SetSyncForceRemote(bool force) { ProfileChanges::Current().syncForceRemote = force; }

    /// Writes the profile into the preferences, changed or not. With `persistence` it is on the disk when this returns,
    /// or, inside `Preferences::FlushTogether`, when that does.
    void SaveToLocal(bool persistence);

    /// For the moment when the app may be ended without another frame: saves what is unsaved, and flushes.
    void SaveBeforeLeaving();

    /// Keeps the profile from the server until all changes to the preferences so far are on the disk. For a change that
    /// the next launch would make again if this run were killed, and must not then find in the server's copy.
    void HoldPushesUntilWritten() { _sync.HoldUntilWritten(); }

    /// Resets every section; the common one only with `all`.
    void Clear(bool all);

    /// Marks a player whom the server or the device places in "CN", unless the game has set the mark "G".
    void UpdateCountryEx();

    /// The frame step, which `GameRoot` calls.
    void Update(float deltaTime);

    /// What `PassportHub` says after each sign-in. The versions known to this device are one player's: after a sign-in
    /// as another, that player's server copy is shown before anything is pushed over it, whatever its version.
    void SignedInAs(uint64_t playerId) { _sync.SignedInAs(playerId); }

    /// Compares versions with the server, and creates its copy if it has none. `cb`, which may be empty, gets true when
    /// that worked, even if it found a conflict.
    void GetOrCreateProfile(const Callback<bool>& cb) { _sync.GetOrCreateProfile(cb); }

    /// A server copy that can be taken awaits the player's choice; nothing is saved meanwhile. A conflict with a copy
    /// that is empty or unreadable offers no choice: saves go on, and pushes are held for the rest of the run.
    bool IsProfileConflict() const { return _sync.IsProfileConflict(); }

    /// The player's choice. Taking the server's copy sets `IsWaitRestart`; keeping the device's overwrites the server's
    /// with the next push.
    void ResolveProfileConflict(bool useServer) { _sync.ResolveProfileConflict(useServer); }

    /// The server's copy while a conflict is open.
    std::shared_ptr<const Protocol::UserData> InConflictProfile;

    /// The running game no longer matches the profile or the account, so this hub and `PassportHub` stand still.
    bool IsWaitRestart = false;

private:
    void SaveWhenDue(float deltaTime);
    void PushWhenDue(float deltaTime);
    void RefreshWhenDue(float deltaTime);

    LocalProfile _local;
    ProfileSync _sync{*this, _local};
    bool _initialized = false;
    float _localTickTime = 0;
    float _remoteTickTime = 0;
    float _refreshTick = 0;
    float _refreshInterval = 1;
};

}  // namespace MirelSDK::Profile
