#include "sdk/core/utils_timer.h"

#include <algorithm>

namespace MirelSDK {

Action UtilsTimer::AddDelegate(Callback<float> action, float interval, int32_t repeatTimes) {
    if (!action || repeatTimes <= 0) return _emptyCallback;
    _timerInfos.push_back(std::make_shared<TimerInfo>(TimerInfo{std::move(action), interval, repeatTimes}));
    return [registered = std::weak_ptr(_timerInfos.back())] {
        if (const auto info = registered.lock()) info->Deleted = true;
    };
}

void UtilsTimer::OnFrame() {
    const float dt = Engine::Current().DeltaTime();
    // By index: what a callback registers takes part in this same pass.
    for (size_t i = 0; i < _timerInfos.size(); ++i) {
        TimerInfo& info = *_timerInfos[i];
        if (info.Deleted) continue;
        info.ElapsedTime += dt;
        if (info.Interval <= info.ElapsedTime) {
            info.ElapsedTime = 0;
            info.Callback.CallHeld(std::max(info.Interval, dt));
            if (++info.RepeatTimes >= info.MaxRepeatTimes) info.Deleted = true;
        }
    }

    // Freed after they have left the list: a callback may own something whose destructor registers another.
    std::vector<std::shared_ptr<TimerInfo>> removed;
    for (auto& info : _timerInfos) {
        if (info->Deleted) removed.push_back(std::move(info));
    }
    std::erase(_timerInfos, nullptr);
}

}  // namespace MirelSDK
