#pragma once

#include "framework/loading/loader_base.h"

namespace Mirel::Framework {

/// Loads the game, calls its entry and waits for it to set `LoadingManager::loadGameCompleted`, warning in the log when
/// that takes more than ten seconds. When the game cannot be started it says so, and never finishes.
class LoaderGame final : public LoaderBase {
public:
    using LoaderBase::LoaderBase;

protected:
    Routine LoadingCoroutine() override;
};

}  // namespace Mirel::Framework
