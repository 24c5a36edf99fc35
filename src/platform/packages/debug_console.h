#pragma once

namespace Mirel::Platform {

/// A developers' console on the device, if the host has one. Main thread only.
class DebugConsole {
public:
    virtual ~DebugConsole() = default;

    /// Whether the gesture that opens it works.
    virtual void SetTriggerEnabled(bool enabled) = 0;
};

}  // namespace Mirel::Platform
