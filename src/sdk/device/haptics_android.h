#pragma once

#include "platform/device/java_bridge.h"
#include "sdk/device/haptics_base.h"

namespace MirelSDK {

/// Plays waveforms on Android's vibrator service. Without that service it does nothing.
class HapticsAndroid final : public HapticsBase {
public:
    void DefaultVibrate(int64_t milliseconds) override;
    void DoHaptic(HapticsTypes type) override;

protected:
    void InitImplement() override;
    void DestroyImplement() override;

private:
    int32_t _osVersion = -1;  ///< The API level.
    JavaHandle _vibrator;
    JavaHandle _vibrationEffectClass;
    JavaMethod _androidVibrateMethodRawClass;
};

}  // namespace MirelSDK
