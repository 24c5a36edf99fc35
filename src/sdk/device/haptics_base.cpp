/*
 * Alternates the platform's set-up and tear-down hooks, and plays the system's plain vibration,
 * whatever length is asked for.
 */
#include "sdk/device/haptics_base.h"

#include "platform/device/device.h"

namespace MirelSDK {

void HapticsBase::Init() {
    if (_inited) return;
    InitImplement();
    // Set last, so that a set-up that throws is tried again by the next call.
    _inited = true;
}

void HapticsBase::Destroy() {
    if (std::exchange(_inited, false)) DestroyImplement();
}

void HapticsBase::DefaultVibrate(int64_t /*milliseconds*/) { Device::Current().Vibrate(); }

void HapticsBase::DoHaptic(HapticsTypes type) {
    constexpr int64_t PlainMilliseconds = 200;
    if (type != HapticsTypes::None) DefaultVibrate(PlainMilliseconds);
}

}  // namespace MirelSDK
