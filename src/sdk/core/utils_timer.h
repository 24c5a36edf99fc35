#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "sdk/core/singleton_mono.h"

namespace MirelSDK {

/// Calls back from the frame loop, on scaled time, for hubs that are not components. It also hosts their routines.
///
/// Callbacks run in the order of registration. One that throws has fired all the same, and does not keep the others
/// from running: the frame step passes on the first error once all that were due have run.
class UtilsTimer final : public SingletonMono<UtilsTimer> {
public:
    static constexpr int32_t Forever = std::numeric_limits<int32_t>::max();

    /// Does nothing: reading `Instance` to call it is what creates the host.
    void Init() {}

    /// Calls `action` every `interval` seconds (0, less or NaN: every frame), `repeatTimes` times, with the larger of
    /// the interval and the frame time. Answers an action that removes it, and that may be called at any time, any
    /// number of times.
    Action AddDelegate(Callback<float> action, float interval = 0, int32_t repeatTimes = Forever);

protected:
    void OnFrame() override;

private:
    struct TimerInfo {
        Delegate<void(float)> Callback;
        float Interval = 0;
        int32_t MaxRepeatTimes = 0;
        int32_t RepeatTimes = 0;
        float ElapsedTime = 0;
        bool Deleted = false;
    };

    std::vector<std::shared_ptr<TimerInfo>> _timerInfos;
    Action _emptyCallback = [] {};
};

}  // namespace MirelSDK
