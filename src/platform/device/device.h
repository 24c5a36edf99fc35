#pragma once

#include <string>
#include <string_view>

#include "platform/device/system_language.h"
#include "platform/engine/engine.h"

namespace Mirel::Platform {

/// What the system says about the device and the installed app.
struct DeviceFacts {
    std::string productName;
    std::string appVersion;
    std::string uniqueId;
    std::string model;
    std::string operatingSystem;
    bool isAndroid = true;
    int memoryMegabytes = 0;     ///< 0 when not known.
    int processorMegahertz = 0;  ///< 0 when not known.
    SystemLanguage language = SystemLanguage::English;
};

/// The device that the app runs on, as the host provides it. Main thread only.
class Device {
public:
    virtual ~Device() = default;

    static Device& Current() { return Engine::Current().Require<Device>(); }

    virtual const DeviceFacts& Facts() const = 0;

    /// Whether there is any route to the internet.
    virtual bool IsOnline() const = 0;

    virtual void OpenUrl(std::string_view url) = 0;
    virtual void SetClipboard(std::string_view text) = 0;

    /// The system's one plain vibration. A device without a motor does nothing.
    virtual void Vibrate() {}
};

}  // namespace Mirel::Platform
