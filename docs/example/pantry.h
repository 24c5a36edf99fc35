#pragma once

#include <cstdint>

namespace Bakery {

/// The cookies, which the player's save keeps: on the device, and on the server while the player is signed in.
struct Pantry {
    /// An item of this game's own in `ProfilePlayerInfo::ItemDataDic`, beside the runtime's coins and diamonds.
    static constexpr int32_t Cookies = 100;

    static int Count();
    static void Add(int cookies);
};

}  // namespace Bakery
