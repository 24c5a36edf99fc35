#pragma once

#include "sdk/protocol/messages_fwd.h"

// What the account hub writes into the common record, and tells the analytics services about it.

namespace MirelSDK {

namespace Profile {
class ProfileCommon;
}

/// Takes the player's id and Facebook account from a sign-in, and whatever else the record still lacks.
void UpdateStorageAfterLogin(Profile::ProfileCommon& common, const Protocol::SignInResponse& response);

/// Fills in what the record lacks of an account that has just been bound.
void TakeLinkedAccount(Profile::ProfileCommon& common, const Protocol::LinkFBResponse& response);
void TakeLinkedAccount(Profile::ProfileCommon& common, const Protocol::LinkAppleResponse& response);

void ForgetFacebookAccount(Profile::ProfileCommon& common);
void ForgetAppleAccount(Profile::ProfileCommon& common);

/// Tells the analytics services who is signed in.
void ReportPlayer(const Profile::ProfileCommon& common);

/// Counts today, in UTC, as an active day if it has not been yet, and the days since the install.
void CountActiveDays(Profile::ProfileCommon& common);

}  // namespace MirelSDK
