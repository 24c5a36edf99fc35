/*
 * Answers questions about the device from the platform's facts and the screen, and picks the
 * target frame rate. The answers share one state that the engine holds. Whatever reaches that
 * state first also grades the device and sets the normal frame rate, so the methods that read only
 * the platform or the screen still touch the state before they do so.
 */
#include "sdk/device/utils_device.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/base/numbers.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "sdk/core/utils_log.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_sections.h"

namespace MirelSDK {

namespace {

constexpr int LowFrameRate = 30;
constexpr int NormalFrameRate = 60;
constexpr int HighFrameRateAboveMegabytes = 8192;
constexpr int PoorBelowMegahertz = 1250;
constexpr int PoorBelowMegabytes = 4000;
constexpr float LongestPadShape = 1.605f;

struct DeviceState {
    bool started = false;
    std::optional<std::string> appVersion;
    std::optional<int> systemMemorySize;
    std::optional<std::string> deviceModel;
    std::map<FrameRateLevel, int> dictFrameRateLevel;
    bool isPoorPerformanceDevice = false;
};

// The flag goes up before the two calls because both come back here: the grading through `Facts`,
// the frame rate directly. Raised after them, it would let the calls recurse without end.
DeviceState& State() {
    auto& state = Engine::Current().State<DeviceState>();
    if (!std::exchange(state.started, true)) {
        UtilsDevice::CheckDevicePerformance();
        UtilsDevice::SetFrameRate(FrameRateLevel::Normal);
    }
    return state;
}

const DeviceFacts& Facts() {
    State();
    return Device::Current().Facts();
}

// The first fact seen is copied into `kept`, and later calls return that copy even when `fact` has
// changed. The reference stays good only while `kept` holds its value.
template <class T>
const T& ReadOnce(std::optional<T>& kept, const T& fact) {
    return kept ? *kept : kept.emplace(fact);
}

}  // namespace

bool UtilsDevice::IsNetworkAvailable() {
    // Called for its start-up work alone; the result is not needed.
    State();
    return Device::Current().IsOnline();
}

std::string UtilsDevice::GetDeviceUniqueId() {
    const auto common = Profile::ProfileSections::Current().Find<Profile::ProfileCommon>();
    // With no common record there is nowhere to keep the id, so the next call looks for the record
    // again.
    if (!common) return GetPlatformUniqueId();
    if (common->DeviceId->empty()) common->DeviceId = GetPlatformUniqueId();
    return common->DeviceId;
}

std::string UtilsDevice::GetPlatformUniqueId() { return Facts().uniqueId; }
const std::string& UtilsDevice::GetAppVersion() { return ReadOnce(State().appVersion, Facts().appVersion); }
int64_t UtilsDevice::GetTotalMemory() { return ReadOnce(State().systemMemorySize, Facts().memoryMegabytes); }
const std::string& UtilsDevice::GetDeviceModel() { return ReadOnce(State().deviceModel, Facts().model); }

std::string UtilsDevice::GetUserAgent() {
    return Format("{0}/{1}/{2}", Facts().productName, GetPlatform(), GetAppVersion());
}

// The limit lies just above 1.6, so rounding cannot shut out an exact 16:10 screen. 2048 by 1536
// gives 1.33 and is a pad; 2400 by 1080 gives 2.22 and is not. A screen with a zero side is not a
// pad either.
bool UtilsDevice::IsPad() {
    State();
    const auto [shorter, longer] = std::minmax(Screen::Current().width, Screen::Current().height);
    return shorter > 0 && static_cast<float>(longer) / static_cast<float>(shorter) <= LongestPadShape;
}

int32_t UtilsDevice::GetRefreshRateRatio() {
    State();
    const auto [numerator, denominator] = Screen::Current().refreshRate;
    const double exact = denominator == 0 ? 0 : static_cast<double>(numerator) / denominator;
    // A rate of 60000/1001 is 59.94 and becomes 60.
    const auto rounded = ToInteger<int32_t>(std::nearbyint(static_cast<float>(exact)));
    UtilsLog::L("[rrr] d:{0}, n:{1}, vOrigin:{2}, vOutput:{3}", denominator, numerator, exact, rounded);
    return rounded;
}

void UtilsDevice::SetFrameRate(FrameRateLevel level) {
    using enum FrameRateLevel;
    auto& rates = State().dictFrameRateLevel;
    // The start-up call fills the table, so `High` keeps the refresh rate the screen had then.
    // With 12288 MB, a 120 Hz screen gives 120 and a 48 Hz screen still gives 60. With exactly
    // 8192 MB the screen is not asked, and `High` is 60.
    if (!rates.contains(level)) {
        const bool mayRunFaster = Facts().memoryMegabytes > HighFrameRateAboveMegabytes;
        rates = {{Low, LowFrameRate},
                 {Normal, NormalFrameRate},
                 {High, mayRunFaster ? std::max(NormalFrameRate, GetRefreshRateRatio()) : NormalFrameRate}};
        UtilsLog::L("[Device] {0}, Fps:[Low-{1}] [Normal-{2}] [High-{3}]", GetDeviceModel(), rates[Low], rates[Normal],
                    rates[High]);
    }
    Engine& engine = Engine::Current();
    engine.SetTargetFrameRate(rates.contains(level) ? rates[level] : NormalFrameRate);
    UtilsLog::L("[Device] Set target Fps:[{0}-{1}]", level, engine.TargetFrameRate());
}

void UtilsDevice::CheckDevicePerformance() {
    const DeviceFacts& facts = Facts();
    if (!facts.isAndroid) return;
    // A reading of 0 or less counts as unknown, not as slow: 1200 MHz marks the device as poor,
    // while 0 MHz or exactly 4000 MB does not.
    const auto knownBelow = [](int reported, int limit) { return reported > 0 && reported < limit; };
    if (knownBelow(facts.processorMegahertz, PoorBelowMegahertz) ||
        knownBelow(facts.memoryMegabytes, PoorBelowMegabytes)) {
        State().isPoorPerformanceDevice = true;
    }
}

bool UtilsDevice::IsPoolPerformanceDevice() { return State().isPoorPerformanceDevice; }

}  // namespace MirelSDK
