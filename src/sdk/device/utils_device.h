#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/enum.hpp>

#include "sdk/core/prelude.h"
#include "sdk/protocol/enums.h"

namespace MirelSDK {

enum class FrameRateLevel { Normal, Low, High };
BOOST_DESCRIBE_ENUM(FrameRateLevel, Normal, Low, High)

/// Facts about the device, and the frame rate that suits it. Main thread only.
///
/// The first call that looks at the device also grades it and sets the `Normal` frame rate.
class UtilsDevice {
public:
    static bool IsTest() { return false; }
    static bool IsNetworkAvailable();

    /// The id that the server knows this player's device by: the one in the profile, which travels with the save, or
    /// else the platform's, which the profile then keeps.
    static std::string GetDeviceUniqueId();
    static std::string GetPlatformUniqueId();
    static void ClearDeviceId() {}

    static Protocol::Platform GetPlatform() { return Protocol::Platform::Google; }
    static bool IsIOS13OrBelow() { return false; }
    static bool IsIOS17OrLater() { return false; }

    /// Each is read once and kept. The memory is in megabytes.
    static const std::string& GetAppVersion();
    static int64_t GetTotalMemory();
    static const std::string& GetDeviceModel();

    static std::string GetDeviceType() { return ""; }
    /// Product, platform and version: "Mirel/Google/1.2.3".
    static std::string GetUserAgent();

    /// Whether the screen is no longer than 16:10, either way up.
    static bool IsPad();
    /// The screen's refresh rate in whole hertz; 0 when it has none.
    static int32_t GetRefreshRateRatio();

    /// 30 frames a second for `Low` and 60 for `Normal`. `High` follows a faster screen, given more than 8 GB.
    static void SetFrameRate(FrameRateLevel level);

    /// Marks an Android device as poor, for good, when it reports less than 1250 MHz or less than 4000 MB.
    static void CheckDevicePerformance();
    static bool IsPoolPerformanceDevice();
};

}  // namespace MirelSDK
