#pragma once

#include "framework/loading/loader_base.h"

namespace Mirel::Framework {

/// Starts the SDK, one heavy piece in each frame: the clock, the profile, the services, the hubs and analytics. The
/// services, the hubs and the advertising id are passed over when they fail to start, the profile is not.
class LoaderInit final : public LoaderBase {
public:
    using LoaderBase::LoaderBase;

protected:
    Routine LoadingCoroutine() override;
};

}  // namespace Mirel::Framework
