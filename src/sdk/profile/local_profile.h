#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/json.h"
#include "sdk/core/prelude.h"

namespace MirelSDK::Profile {

/// The device's copy of the profile: the document and its three versions, protected, in the preference store.
class LocalProfile {
public:
    static constexpr std::string_view StorageKey = "profile";
    static constexpr std::string_view LocalVersionKey = "p-v";
    static constexpr std::string_view RemoteVersionKey = "sp-v";
    static constexpr std::string_view SyncRemoteVersionKey = "sp-vc";
    /// What the push of that version carried, as a digest.
    static constexpr std::string_view MarkedPushKey = "sp-vc-digest";
    /// The player whose server copy the versions and the digest describe.
    static constexpr std::string_view VersionsPlayerKey = "sp-v-player";
    /// Where a stored document that could not be read is kept for support, exactly as it was found.
    static constexpr std::string_view BackupKey = "profile-unreadable";

    /// Reads the stored copy into the sections. One that cannot be read is reported and set aside, and all versions
    /// start again at 0, so that the server's copy is offered to the player instead of overwritten.
    void Load();

    /// Does nothing before `Load`, when it could only overwrite the stored copy.
    void Save();

    /// Resets the sections and fills them from a verified document, which stands at `version` on the server.
    void Replace(const JsonNode& document, uint64_t version);

    bool HasUnsavedChanges() const;

    /// The last version that the server confirmed holding.
    uint64_t RemoteVer() const { return _remoteVer; }
    void SetRemoteVer(uint64_t version);

    /// The version of the oldest push that is not confirmed; no more than `RemoteVer` when there is none.
    uint64_t SyncRemoteVer() const { return _syncRemoteVer; }
    void SetSyncRemoteVer(uint64_t version);

    /// Makes this push the oldest unconfirmed one, and answers later, in any run, whether a server copy is that push.
    /// The version alone cannot tell: another device may have made just as many changes.
    void MarkPush(uint64_t version, std::string_view document);
    bool IsMarkedPush(uint64_t version, std::string_view document) const;

    /// Makes the versions those of `playerId`'s server copy. When they were another player's, they start again at 0, as
    /// on a new device: nothing of this player's copy has been confirmed, so the server shows it before a push could
    /// take its place.
    void FollowPlayer(uint64_t playerId);
    uint64_t VersionsPlayer() const { return _versionsPlayer; }

private:
    uint64_t _previousLocalVersion = 0;
    uint64_t _remoteVer = 0;
    uint64_t _syncRemoteVer = 0;
    uint64_t _versionsPlayer = 0;
    bool _loaded = false;
};

}  // namespace MirelSDK::Profile
