#pragma once

#include "sdk/core/prelude.h"

namespace Mirel::Sample {

using namespace Framework;

/// The player's coins. They live in the profile, so changing them is all it takes to save and sync them.
struct Wallet {
    static int Coins();
    static void Add(int coins);
};

}  // namespace Mirel::Sample
