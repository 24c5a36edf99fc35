#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace Mirel::Sandbox {

struct ServerSettings {
    std::string apiSecret;
    std::filesystem::path contentFolder;  ///< Served under "/content/". Nothing is when it is empty.

    /// The remote settings, by key.
    std::map<std::string, std::string> config{{"recommendVer", R"({"gg":{"build":0,"force":false}})"}};

    uint64_t accessTokenMilliseconds = uint64_t{24} * 3600 * 1000;
    uint64_t refreshTokenMilliseconds = uint64_t{30} * 24 * 3600 * 1000;
    /// Whether a sign-in ends the player's sessions on other devices, with `SigninOtherDeviceError`.
    bool oneDeviceAtATime = false;
    /// Older apps may neither fetch nor push a profile.
    int32_t minimumVersionCode = 0;
    /// Whether orders are marked as test orders.
    bool testOrders = false;
    /// Whether the server names a payment by an id of its own, not by the store's.
    bool ownTransactionIds = false;
};

}  // namespace Mirel::Sandbox
