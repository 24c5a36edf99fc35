/*
 * Keeps the server's copy in step with the device's by sending the local version together with the
 * last one the server confirmed. `UpdateProfile` and `GetOrCreateProfile` each begin an exchange,
 * and go on to `CreateProfile` when the server has no copy or to `OnConflict` when it holds
 * another. `_syncLock` keeps `CanPush` false until an exchange has its last answer, and
 * `_inConflict` until the conflict is resolved or another player signs in. Answers come later, so
 * they are matched with the player they were asked for before they change any version.
 */
#include "sdk/profile/profile_sync.h"

#include <algorithm>

#include "platform/device/preferences.h"
#include "proto/profile.pb.h"
#include "sdk/core/utils_log.h"
#include "sdk/events/events.h"
#include "sdk/events/server_events.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/server/https_msg_hub.h"
#include "sdk/server/sign_in_state.h"

namespace MirelSDK::Profile {

using enum ErrorCode;
using Protocol::CreateUserDataResponse;
using Protocol::GetUserDataResponse;
using Protocol::UpdateUserDataResponse;
using Protocol::UserData;

namespace {

bool IsSignedIn() { return SignInState::Current().state == LoginState::HasLogin; }

void Answer(const Callback<bool>& cb, bool result) {
    if (cb) cb(result);
}

// The copy carries the local version as its `remote_version`, so the version that the server
// confirms is the local one at the time of sending.
UserData DeviceCopy() {
    UserData copy;
    copy.set_detail_data(ProfileSections::Current().ToJson(Nulls::Write));
    copy.set_remote_version(ProfileChanges::Current().localVersion);
    return copy;
}

const UserData* ServerCopyIn(const auto& response) {
    return response.has_user_data() ? &response.user_data() : nullptr;
}

// Calls `Verify` only to learn whether it throws. A copy that fails is logged and can still open a
// conflict, but not one that offers a choice.
bool CheckServerCopy(const UserData& copy) {
    try {
        ProfileSections::Current().Verify(copy.detail_data());
        return true;
    } catch (const DataError& error) {
        UtilsLog::SendLog(Format("[profile] The server copy at version {0} cannot be taken: {1}", copy.remote_version(),
                                 error.what()));
        return false;
    }
}

void DemandAppUpdate() {
    UtilsEvent::Send(EventCheckUpdate(EventCheckUpdate::CHECK_UPDATE_EVENT_TYPE_FINISH, NativeVersionStatus::Force));
}

}  // namespace

bool ProfileSync::CanPush() const {
    return !_syncLock && !_inConflict && _hub.LocalVersion() > _local.RemoteVer() && IsSignedIn() &&
           HttpsMsgHub::Instance().IsConnected();
}

// Not a mere question: while held, each call tries to flush the preferences, and the first flush
// that succeeds lifts the hold.
bool ProfileSync::IsHeld() {
    if (_held) _held = !Preferences::Current().Flush();
    return _held;
}

void ProfileSync::UpdateProfile() {
    if (IsHeld()) return;
    const auto request = std::make_shared<Protocol::UpdateUserDataRequest>();
    *request->mutable_user_data() = DeviceCopy();
    request->set_previous_version(_local.RemoteVer());

    _syncLock = true;
    // An older unconfirmed push keeps its mark. Say the server confirmed 10, and a push at 12 got
    // no answer: a later push at 15 leaves the mark at 12, since 12 is what the server holds if
    // that push landed, and `OnConflict` must be able to recognise it.
    if (_local.SyncRemoteVer() <= _local.RemoteVer())
        _local.MarkPush(_hub.LocalVersion(), request->user_data().detail_data());

    const uint64_t player = _local.VersionsPlayer();
    const auto onResponse = [this, player](const UpdateUserDataResponse& response) {
        _syncLock = false;
        const uint64_t confirmed = response.user_data().remote_version();
        // The confirmed version only rises here, so an answer with an older one cannot set it
        // back.
        if (IsCurrentPlayer(player) && confirmed > _local.RemoteVer()) _local.SetRemoteVer(confirmed);
    };
    const auto onError = [this, player](ErrorCode code, const std::string&, const UpdateUserDataResponse& response) {
        const bool current = IsCurrentPlayer(player);
        if (code == DataNotExistsError && current) {
            // The lock stays set, because `CreateProfile` carries on the same exchange and
            // releases it on each of its ways out.
            return CreateProfile([](bool created) { UtilsLog::L("[UpdateProfileRequest]: {0}", created); });
        }
        _syncLock = false;
        if (code == DataClientVersionError) DemandAppUpdate();
        if (code == DataConflictError && current) OnConflict(ServerCopyIn(response));
    };
    HttpsMsgHub::Instance().Send<UpdateUserDataResponse>(request, onResponse, onError);
    _local.Save();
}

void ProfileSync::CreateProfile(const Callback<bool>& cb) {
    if (IsHeld()) {
        _syncLock = false;
        return Answer(cb, false);
    }
    Protocol::CreateUserDataRequest request;
    *request.mutable_user_data() = DeviceCopy();

    // The response is not read for a version, so the one sent is remembered. If 5 was sent and the
    // player has reached 7 by the time of the answer, 5 counts as confirmed and the other changes
    // are still due for a push.
    const auto onResponse = [this, cb, sent = _hub.LocalVersion(),
                             player = _local.VersionsPlayer()](const CreateUserDataResponse&) {
        _syncLock = false;
        if (IsCurrentPlayer(player)) _local.SetRemoteVer(sent);
        Answer(cb, true);
        UtilsEvent::Send(EventProfileCreated());
    };
    const auto onError = [this, cb](ErrorCode code, const std::string& text, const CreateUserDataResponse&) {
        _syncLock = false;
        UtilsLog::E("[CreateUserDataRequest]failed.code:{0};msg:{1}", code, text);
        Answer(cb, false);
    };
    HttpsMsgHub::Instance().Send<CreateUserDataResponse>(std::move(request), onResponse, onError);
}

void ProfileSync::GetOrCreateProfile(const Callback<bool>& cb) {
    if (!IsSignedIn()) return Answer(cb, false);
    _syncLock = true;
    Protocol::GetUserDataRequest request;
    request.set_previous_version(_local.RemoteVer());

    const auto onResponse = [this, cb](const GetUserDataResponse&) {
        _syncLock = false;
        Answer(cb, true);
        UtilsEvent::Send(EventProfileFetched());
    };
    const auto onError = [this, cb, player = _local.VersionsPlayer()](ErrorCode code, const std::string&,
                                                                      const GetUserDataResponse& response) {
        const bool current = IsCurrentPlayer(player);
        if (code == DataNotExistsError && current) return CreateProfile(cb);
        _syncLock = false;
        if (code == DataClientVersionError) DemandAppUpdate();
        if (code == DataConflictError && current) OnConflict(ServerCopyIn(response));
        // A conflict counts as a fetch that worked. `OnConflict` has already run for the current
        // player, so the callback can ask `IsProfileConflict`.
        Answer(cb, code == DataConflictError);
    };
    HttpsMsgHub::Instance().Send<GetUserDataResponse>(std::move(request), onResponse, onError);
}

// Tries the harmless explanations first, unless the server forces its copy. With 10 confirmed and
// a push marked at 12, a server copy at 10 means the push never arrived, so the mark drops to 10
// and the next push is marked instead. A copy at 12 with the marked content confirms 12. The same
// version with other content, or any other version, is a real conflict.
void ProfileSync::OnConflict(const UserData* remoteProfile) {
    if (!remoteProfile) return UtilsLog::E("[onConflict]remoteProfile is empty");
    const UserData& server = *remoteProfile;
    const uint64_t version = server.remote_version();
    UtilsLog::W(
        "[onConflict]remoteProfile.RemoteVersion={0};RemoteVer={1};SyncRemoteVer={2};LocalVersion={3};isForce={4}",
        version, _local.RemoteVer(), _local.SyncRemoteVer(), _hub.LocalVersion(), server.is_force());

    if (!server.is_force()) {
        // The outstanding push never landed.
        if (version == _local.RemoteVer()) return _local.SetSyncRemoteVer(version);

        // It landed, and its answer was lost.
        if (_local.IsMarkedPush(version, server.detail_data())) return _local.SetRemoteVer(version);
    }

    const bool canBeTaken = CheckServerCopy(server);
    // A forced copy is taken without asking. One that cannot be read falls through to a conflict
    // without a choice, which holds back the pushes.
    if (server.is_force() && canBeTaken) return ResolveProfile(server, true, false);
    OpenConflict(server, canBeTaken);
}

void ProfileSync::OpenConflict(const UserData& remoteProfile, bool canBeTaken) {
    _hub.InConflictProfile = std::make_shared<const UserData>(remoteProfile);
    _inConflict = true;
    _conflictCanBeTaken = canBeTaken;
    // The conflict is fully set up before this event, so a listener may resolve it at once.
    UtilsEvent::Send(EventProfileConflict(_hub.InConflictProfile));
    UtilsLog::L("[profile] profileConflict");
}

bool ProfileSync::IsProfileConflict() const { return _inConflict && _hub.InConflictProfile && _conflictCanBeTaken; }

void ProfileSync::ResolveProfileConflict(bool useServer) {
    if (!IsProfileConflict()) return;
    // This pointer keeps the copy alive while `ResolveProfile`, which works on a reference, clears
    // the hub's own.
    const auto server = _hub.InConflictProfile;
    ResolveProfile(*server, useServer, true);
}

void ProfileSync::SignedInAs(uint64_t playerId) {
    // Signing in again as the same player keeps the versions and any open conflict.
    if (IsCurrentPlayer(playerId)) return;
    // A choice about the last player's server copy is none about this one's.
    _inConflict = false;
    _hub.InConflictProfile = nullptr;
    _local.FollowPlayer(playerId);
}

void ProfileSync::ResolveProfile(const UserData& remoteProfile, bool useServer, bool userSelect) {
    const uint64_t version = remoteProfile.remote_version();
    if (useServer) {
        _local.Replace(ProfileSections::Current().Verify(remoteProfile.detail_data()), version);
    } else {
        _local.SetRemoteVer(version);
        _local.SetSyncRemoteVer(version);
        // The local version must end above the server's, or `CanPush` would see nothing to push.
        // With the server at 20, a local 8 becomes 21, while a local 25 stays.
        _hub.SetLocalVersion(std::max(_hub.LocalVersion(), version + 1));
    }
    // Has to come before `IsWaitRestart` is set, since `Update` and `SaveBeforeLeaving` save
    // nothing after that.
    _local.Save();
    UtilsEvent::Send(EventProfileResolved(useServer));
    _inConflict = false;
    _hub.InConflictProfile = nullptr;
    if (!useServer) return;
    _hub.IsWaitRestart = true;
    UtilsEvent::Send(EventProfileReplaced(userSelect));
}

}  // namespace MirelSDK::Profile
