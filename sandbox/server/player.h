#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/protocol/enums.h"

namespace Mirel::Sandbox {

/// All that the server knows of one player.
struct Player {
    /// One sign-in. Only the tokens' hashes are kept.
    struct Session {
        std::string deviceId;
        std::string accessHash;
        std::string refreshHash;
        uint64_t accessExpiresAt = 0;
        uint64_t refreshExpiresAt = 0;
    };

    struct Profile {
        std::string document;
        uint64_t version = 0;
        bool isForce = false;  ///< A client at another version is to take this copy without asking.
    };

    struct Order {
        std::string id;
        std::string productId;
        std::string price;
        std::string transactionId;
        MirelSDK::Protocol::PurchaseType type{};
        MirelSDK::Protocol::OrderStatus status{};
    };

    uint64_t id = 0;
    std::string deviceId;  ///< The device that signs in as this player with no other account; may be empty.
    std::string facebookId;
    std::string appleId;
    std::vector<Session> sessions;  ///< The latest is last.
    std::optional<Profile> profile;
    std::vector<Order> orders;
};

}  // namespace Mirel::Sandbox
