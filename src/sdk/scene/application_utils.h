#pragma once

#include "platform/content/loading_priority.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Chooses between smooth frames, which is the default, and fast background loading.
class ApplicationUtils {
public:
    static void SetBackgroundLoadingPriorityDefault() { Set(LoadingPriority::Level::BelowNormal); }
    static void SetBackgroundLoadingPriorityNormal() { Set(LoadingPriority::Level::Normal); }
    static void SetBackgroundLoadingPriorityHigh() { Set(LoadingPriority::Level::High); }

private:
    static void Set(LoadingPriority::Level level) { LoadingPriority::Current().level = level; }
};

}  // namespace MirelSDK
