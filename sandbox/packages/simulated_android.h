#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/device/java_bridge.h"

namespace Mirel::Sandbox {

/// The Java side of a phone: an activity, a vibrator and the plug-in class. Like Java, it refuses a call whose name or
/// argument types it does not know. It must outlive the handles that it gives out.
class SimulatedAndroid final : public Platform::JavaBridge {
public:
    struct Vibration {
        std::vector<int64_t> timings;
        std::vector<int32_t> amplitudes;  ///< Empty for the motor's own strength.

        bool operator==(const Vibration&) const = default;
    };

    Platform::JavaHandle CurrentActivity() override;
    Platform::JavaHandle FindClass(std::string_view name) override;

    bool hasActivity = true;
    bool hasVibrator = true;
    bool hasVibrationEffects = true;

    // What the plug-in answers.
    std::string versionName = "1.0.0";
    int32_t versionCode = 100;
    std::string deviceName = "normal";
    std::string country = "US";
    std::optional<std::string> advertisingId = "5e1f0c3a-7b2d-4c69-9a80-1d2e3f4a5b6c";
    bool notificationsOn = true;
    bool hasFacebook = false;
    bool storeOpens = true;
    float freeDiskSpace = 20'000;
    float totalDiskSpace = 64'000;

    /// Raised with the name of each plug-in method before it runs. A listener that throws makes the call fail.
    Platform::Signal<std::string_view> onPluginCall;
    Platform::Signal<const Vibration&> onVibrate;

private:
    Platform::JavaHandle MakePluginClass();
    Platform::JavaHandle MakeVibrator();
};

}  // namespace Mirel::Sandbox
