/*
 * Chooses one platform adapter when the hub is built, and hands vibrations on to it unless the
 * mute is on.
 */
#include "sdk/device/haptics_hub.h"

#include "platform/device/device.h"
#include "sdk/device/haptics_android.h"

namespace MirelSDK {

namespace {

std::unique_ptr<HapticsBase> MakeAdapter(const DeviceFacts& facts) {
    if (facts.isAndroid) return std::make_unique<HapticsAndroid>();
    if (facts.operatingSystem.starts_with("iOS")) return std::make_unique<HapticsIos>();
    return std::make_unique<HapticsBase>();
}

}  // namespace

HapticsHub::HapticsHub() : _hapticAdapter(MakeAdapter(Device::Current().Facts())) {}

void HapticsHub::Init() {
    _hapticAdapter->Init();
    // Comes after the adapter's set-up, so a throw there leaves the mute as it was.
    _mute = false;
}

void HapticsHub::Vibrate(int64_t milliseconds) {
    if (!_mute) _hapticAdapter->DefaultVibrate(milliseconds);
}

void HapticsHub::DoHaptic(HapticsTypes type) {
    if (!_mute) _hapticAdapter->DoHaptic(type);
}

}  // namespace MirelSDK
