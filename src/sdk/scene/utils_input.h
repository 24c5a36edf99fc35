#pragma once

#include <string_view>

#include "platform/toolkit/event_system.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Switches UI input and multi-touch off and on. Requests are counted: each is on while there have been no more
/// requests to switch it off than to switch it on. `log` is the caller's label.
class UtilsInput {
public:
    /// The first one found in the scene, kept while it exists; empty when there is none.
    static Ref<Mirel::Platform::EventSystem> EventSystem();

    /// Dispatches `MessageCoreType::InputEnable` when the input goes on or off. Without an event system the request
    /// is counted and `NullError` is thrown.
    static void Enable(bool enable, std::string_view log = "");

    static void EnableMultiTouch(bool enable, std::string_view log = "");
};

}  // namespace MirelSDK
