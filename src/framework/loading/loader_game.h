#pragma once

#include "framework/loading/loader_base.h"

namespace Mirel::Framework {

/// Loads the game, calls its entry and waits for it. When that cannot be done it says so, and never finishes.
class LoaderGame final : public LoaderBase {
public:
    using LoaderBase::LoaderBase;

protected:
    Routine LoadingCoroutine() override;
};

}  // namespace Mirel::Framework
