#pragma once

#include <array>
#include <string>
#include <vector>

#include "sdk/account/passport_hub.h"
#include "sdk/core/utils_event.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_player_info.h"
#include "tests/support/test_app.h"
#include "tests/support/test_network.h"

namespace MirelSDK {

using Texts = std::vector<std::string>;

/// A device that runs just the profile store and the account hub, started and stepped as the app does it.
class PlayerDevice : public Mirel::Testing::TestApp {
public:
    /// The local, the remote and the outstanding version.
    using Versions = std::array<uint64_t, 3>;

    PlayerDevice();

    /// Kills the app, and starts it again as far as the two hubs' `Init`.
    void Restart();

    /// Each makes this device's engine the current one.
    Profile::ProfileHub& Store();
    PassportHub& Account();
    Profile::ProfileCommon& Common() { return *Store().GetProfile<Profile::ProfileCommon>(); }
    Profile::ProfilePlayerInfo& Player() { return *Store().GetProfile<Profile::ProfilePlayerInfo>(); }
    Mirel::Sandbox::GameServer& Server() const { return *network->server; }

    /// Signs in, and answers what the callback got.
    bool SignIn();
    /// Asks for a push, and runs the few frames that it takes.
    void Push();

    /// A protected preference, in the clear.
    std::string Stored(std::string_view key);
    void SetStored(std::string_view key, std::string_view text);
    Versions StoredVersions();

    /// The account and profile events since the last call, by name.
    Texts TakeEvents() { return std::exchange(_events, {}); }

    Texts reports;  ///< What `UtilsLog::SendLog` was given.

private:
    void StartHubs();

    Texts _events;
};

}  // namespace MirelSDK
