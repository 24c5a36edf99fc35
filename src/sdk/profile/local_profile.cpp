/*
 * Keeps the profile and its version numbers in the preferences. Loading fills the shared sections
 * from the stored document and then sets the change counter, which rises as fields are written;
 * saving writes the document and versions back and remembers the counter, so a higher one means
 * unsaved changes. The remote versions belong to one player and are reset when another signs in.
 * `Load` must come before `Save`, which does nothing until then.
 */
#include "sdk/profile/local_profile.h"

#include <algorithm>

#include "platform/device/preferences.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/codec/utils_sha256.h"
#include "sdk/core/utils_log.h"
#include "sdk/core/utils_time.h"
#include "sdk/profile/common_facts.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_sections.h"

namespace MirelSDK::Profile {

namespace {

// Text written here is encoded and must be read back through `Stored`. The backup and the push
// mark bypass this pair: the first is copied in its encoded form, the second is plain text.
void Store(std::string_view key, std::string_view text) {
    Preferences::Current().SetString(key, UtilsEncryption::ToProtectString(text));
}

std::string Stored(std::string_view key) {
    return UtilsEncryption::DecodeString(Preferences::Current().GetString(key));
}

// 0 for a version that was never stored, and none for one that is damaged.
std::optional<uint64_t> StoredVersion(std::string_view key) {
    if (!Preferences::Current().HasKey(key)) return 0;
    try {
        if (const auto version = ParseNumber<uint64_t>(Stored(key))) return version;
        // Goes to the catch just below, so text that is no number is logged with its key and
        // answered like any `DataError` from decoding.
        throw DataError("not a number");
    } catch (const DataError& error) {
        UtilsLog::SendLog(Format("[profile] The stored version {0} cannot be read: {1}", key, error.what()));
        return std::nullopt;
    }
}

uint64_t PlayerInDocument() {
    const auto common = ProfileSections::Current().Find<ProfileCommon>();
    return common ? common->PlayerId.Get() : 0;
}

void ReadDocument(const JsonNode& document) {
    // Filled first, because the two updates work on the document's own country and last login
    // time.
    ProfileSections::Current().Fill(document);
    if (const auto common = ProfileSections::Current().Find<ProfileCommon>()) {
        UpdateCountryMark(*common);
        UpdateLastLogin(*common);
    }
}

void SetStoredCopyAside() {
    Preferences& preferences = Preferences::Current();
    // The text is copied undecoded, so the backup holds exactly what could not be read. An earlier
    // backup is overwritten. With the keys deleted, `Load` goes on to find version 0 for all
    // three, as in a new store.
    preferences.SetString(LocalProfile::BackupKey, preferences.GetString(LocalProfile::StorageKey));
    for (const std::string_view key : {LocalProfile::StorageKey, LocalProfile::LocalVersionKey,
                                       LocalProfile::RemoteVersionKey, LocalProfile::SyncRemoteVersionKey}) {
        preferences.DeleteKey(key);
    }
}

// The stamp must not count as a change, or every save would call for the next.
void Stamp(ProfileCommon& common) {
    uint64_t& localVersion = ProfileChanges::Current().localVersion;
    const uint64_t before = localVersion;
    common.UpdatedAt = UtilsTime::TimeMilliseconds();
    localVersion = before;
}

}  // namespace

void LocalProfile::Load() {
    // Holds off `Save` while the sections are being filled, so a half-read profile cannot
    // overwrite the stored one.
    _loaded = false;
    if (Preferences::Current().HasKey(StorageKey)) {
        try {
            // The check comes before the reading, so a document that it rejects does not reach the
            // sections.
            ReadDocument(ProfileSections::Current().Verify(Stored(StorageKey)));
        } catch (const DataError& error) {
            UtilsLog::SendLog(Format("[profile] The stored profile cannot be read: {0}", error.what()));
            SetStoredCopyAside();
        }
    }
    // The setters also write back, so a damaged version is replaced by 0 in the store and is
    // reported only once.
    SetRemoteVer(StoredVersion(RemoteVersionKey).value_or(0));
    SetSyncRemoteVer(StoredVersion(SyncRemoteVersionKey).value_or(0));
    _versionsPlayer = StoredVersion(VersionsPlayerKey).value_or(0);
    // A store from before the versions named their player holds those of the player in its document. That is written
    // down at once, because the document may name another player later, or none.
    if (!Preferences::Current().HasKey(VersionsPlayerKey)) {
        _versionsPlayer = PlayerInDocument();
        Store(VersionsPlayerKey, ToText(_versionsPlayer));
    }
    // Without its own version the document may hold anything, so it counts as not yet pushed.
    _previousLocalVersion = StoredVersion(LocalVersionKey).value_or(std::max(_remoteVer, _syncRemoteVer) + 1);
    // With remote versions 7 and 9, an unreadable local version becomes 10, above both. Setting
    // the counter this late also drops the rises caused by `ReadDocument`, so a fresh load has no
    // unsaved changes.
    ProfileChanges::Current().localVersion = _previousLocalVersion;
    _loaded = true;
}

void LocalProfile::Save() {
    if (!_loaded) return;
    const ProfileSections& sections = ProfileSections::Current();
    if (const auto common = sections.Find<ProfileCommon>()) Stamp(*common);
    const uint64_t localVersion = ProfileChanges::Current().localVersion;
    Store(StorageKey, sections.ToJson(Nulls::Omit));
    Store(LocalVersionKey, ToText(localVersion));
    Store(RemoteVersionKey, ToText(_remoteVer));
    Store(SyncRemoteVersionKey, ToText(_syncRemoteVer));
    // Remembered last: if a write above throws, the changes still count as unsaved.
    _previousLocalVersion = localVersion;
}

// The two remote versions are stored at once, but the document and the local version reach the
// store only with the next `Save`.
void LocalProfile::Replace(const JsonNode& document, uint64_t version) {
    ProfileSections::Current().Clear();
    ReadDocument(document);
    SetRemoteVer(version);
    SetSyncRemoteVer(version);
    // Has to follow `ReadDocument`, whose country mark and login time raise the counter. Local and
    // remote versions then agree.
    ProfileChanges::Current().localVersion = version;
}

bool LocalProfile::HasUnsavedChanges() const { return ProfileChanges::Current().localVersion > _previousLocalVersion; }

void LocalProfile::SetRemoteVer(uint64_t version) {
    _remoteVer = version;
    Store(RemoteVersionKey, ToText(version));
}

void LocalProfile::SetSyncRemoteVer(uint64_t version) {
    _syncRemoteVer = version;
    Store(SyncRemoteVersionKey, ToText(version));
}

void LocalProfile::MarkPush(uint64_t version, std::string_view document) {
    SetSyncRemoteVer(version);
    // The mark reads like "12:" followed by the digest, so it names both the version and the exact
    // document that was pushed.
    Preferences::Current().SetString(MarkedPushKey, Format("{0}:{1}", version, UtilsSha256::ToSHA256(document)));
}

// With version 12 marked, the same document matches, while an altered one fails on its digest and
// version 13 fails on its number. A mark for another version, or none, leaves the version alone to
// decide. The colon in the prefix keeps version 1 from matching a mark for 12.
bool LocalProfile::IsMarkedPush(uint64_t version, std::string_view document) const {
    if (version != _syncRemoteVer) return false;
    const std::string mark = Preferences::Current().GetString(MarkedPushKey);
    // A store written before there were digests has only the version to go by.
    return !mark.starts_with(Format("{0}:", version)) || mark.ends_with(UtilsSha256::ToSHA256(document));
}

void LocalProfile::FollowPlayer(uint64_t playerId) {
    if (playerId == _versionsPlayer) return;
    if (_remoteVer != 0 || _syncRemoteVer != 0) {
        UtilsLog::L("[profile] Player {0} has signed in: the versions of player {1} are set aside", playerId,
                    _versionsPlayer);
    }
    _versionsPlayer = playerId;
    Store(VersionsPlayerKey, ToText(playerId));
    // The old numbers count another player's server copy and mean nothing for this one. The
    // document and the local version stay as they are.
    SetRemoteVer(0);
    SetSyncRemoteVer(0);
    Preferences::Current().DeleteKey(MarkedPushKey);
}

}  // namespace MirelSDK::Profile
