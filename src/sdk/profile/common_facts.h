#pragma once

// What the profile store itself writes into the common record.

namespace MirelSDK::Profile {

class ProfileCommon;

/// Fills in what the device and the attribution service know by now, and announces a new build of the app.
void RefreshCommonFacts(ProfileCommon& common);

/// Marks a player whom the server or the device places in "CN", unless the game has set the mark "G".
void UpdateCountryMark(ProfileCommon& common);

/// Records that a document has just been read, and how long ago the last one was.
void UpdateLastLogin(ProfileCommon& common);

}  // namespace MirelSDK::Profile
