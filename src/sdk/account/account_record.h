#pragma once

#include "sdk/protocol/messages_fwd.h"

// What the account hub writes into the common record, and tells the analytics services about it.

namespace MirelSDK {

namespace Profile {
class ProfileCommon;
}

/// Takes the player's id and Facebook account from a sign-in, and whatever else the record still lacks.
void UpdateStorageAfterLogin(Profile::ProfileCommon& common, const Protocol::SignInResponse& response);

/// Tells the analytics services who is signed in.
void ReportPlayer(const Profile::ProfileCommon& common);

/// Counts today, in UTC, as an active day if it has not been yet, and the days since the install.
void CountActiveDays(Profile::ProfileCommon& common);

}  // namespace MirelSDK
