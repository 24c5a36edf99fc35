#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/prelude.h"

namespace MirelSDK {

namespace Profile {
class ProfileCommon;
}

/// What the services need to know of the profile, whose store lies above them. Main thread only.
class CurrentPlayer {
public:
    /// Null until the profile has been loaded.
    static std::shared_ptr<Profile::ProfileCommon> Common();
    /// 0 until the first sign-in.
    static uint64_t Id();
};

/// For a service that has to tell its package who is playing.
class PlayerIdWatch {
public:
    /// The player id as decimal text, once for each new id other than 0.
    std::optional<std::string> TakeChange();

private:
    uint64_t _playerId = 0;
};

}  // namespace MirelSDK
