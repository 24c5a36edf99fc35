#pragma once

#include <memory>

#include "platform/base/delegate.h"
#include "sdk/profile/local_profile.h"
#include "sdk/protocol/messages_fwd.h"

namespace MirelSDK::Profile {

class ProfileHub;

/// The server side of `ProfileHub`: it creates, fetches and pushes the server's copy, and settles what happens when
/// that copy is not at the version this device last saw.
class ProfileSync {
public:
    ProfileSync(ProfileHub& hub, LocalProfile& local) : _hub(hub), _local(local) {}

    /// There is something to push, and nothing stands in the way.
    bool CanPush() const;
    /// The push.
    void UpdateProfile();

    void GetOrCreateProfile(const Callback<bool>& cb);

    bool IsProfileConflict() const;
    void ResolveProfileConflict(bool useServer);
    void HoldUntilWritten() { _held = true; }
    void SignedInAs(uint64_t playerId);

private:
    bool IsHeld();
    /// False for an answer about the copy of a player other than the one signed in since: it tells nothing of theirs.
    bool IsCurrentPlayer(uint64_t player) const { return player == _local.VersionsPlayer(); }
    using UserData = Protocol::UserData;

    void CreateProfile(const Callback<bool>& cb);
    void OnConflict(const UserData* remoteProfile);
    void OpenConflict(const UserData& remoteProfile, bool canBeTaken);
    void ResolveProfile(const UserData& remoteProfile, bool useServer, bool userSelect);

    ProfileHub& _hub;
    LocalProfile& _local;
    bool _syncLock = false;
    bool _held = false;
    bool _inConflict = false;
    bool _conflictCanBeTaken = false;
};

}  // namespace MirelSDK::Profile
