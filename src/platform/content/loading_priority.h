#pragma once

#include "platform/engine/engine.h"

namespace Mirel::Platform {

/// How much of the device background loading may take.
struct LoadingPriority {
    enum class Level { BelowNormal, Normal, High };

    static LoadingPriority& Current() { return Engine::Current().State<LoadingPriority>(); }

    Level level = Level::BelowNormal;
};

}  // namespace Mirel::Platform
