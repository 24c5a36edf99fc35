#pragma once

#include <string_view>

#include "platform/base/delegate.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// The two ways into the loading pipeline. Main thread only.
class UtilsLoading {
public:
    static constexpr std::string_view RestartScene = "Assets/Res/Scenes/Restart.scene";

    /// From launch to the game. `GameRoot` calls it, once.
    static void Start();

    /// Clears the scene, calls `cb`, signs in afresh if asked to, and runs the game's entry again. The hubs and the
    /// profile stay. Ignored, `cb` included, while loading or another restart is under way.
    static void Restart(bool reLogin, Action cb = nullptr);
};

}  // namespace Mirel::Framework
