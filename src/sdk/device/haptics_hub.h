#pragma once

#include <memory>

#include "sdk/core/singleton.h"
#include "sdk/device/haptics_base.h"

namespace MirelSDK {

/// Short vibrations, as feedback for buttons and for the game. On Android nothing is felt before `Init`.
class HapticsHub final : public Singleton<HapticsHub> {
public:
    HapticsHub();

    /// Gets the vibrator ready, the first time, and switches the mute off.
    void Init();

    void Vibrate(int64_t milliseconds);
    void DoHaptic(HapticsTypes type);
    bool IsHapticSupported() const { return _hapticAdapter->IsSupported; }

    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }

protected:
    void Destroy() override { _hapticAdapter->Destroy(); }

private:
    bool _mute = false;
    std::unique_ptr<HapticsBase> _hapticAdapter;
};

}  // namespace MirelSDK
