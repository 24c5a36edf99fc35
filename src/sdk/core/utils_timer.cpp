#include "sdk/core/utils_timer.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace MirelSDK {

Action UtilsTimer::AddDelegate(Callback<float> action, float interval, int32_t repeatTimes) {
    if (!action || repeatTimes <= 0) return _emptyCallback;
    if (std::isnan(interval)) interval = 0;  // It would never be due, and never be removed.
    _timerInfos.push_back(std::make_shared<TimerInfo>(TimerInfo{std::move(action), interval, repeatTimes}));
    return [registered = std::weak_ptr(_timerInfos.back())] {
        if (const auto info = registered.lock()) info->Deleted = true;
    };
}

void UtilsTimer::OnFrame() {
    const float dt = Engine::Current().DeltaTime();
    // One hub that fails in every frame must not silence those behind it, so all run and the first error is passed on.
    std::exception_ptr firstError;
    // By index: what a callback registers takes part in this same pass.
    for (size_t i = 0; i < _timerInfos.size(); ++i) {
        TimerInfo& info = *_timerInfos[i];
        if (info.Deleted) continue;
        info.ElapsedTime += dt;
        if (info.Interval <= info.ElapsedTime) {
            info.ElapsedTime = 0;
            try {
                info.Callback.CallHeld(std::max(info.Interval, dt));
            } catch (...) {
                if (!firstError) firstError = std::current_exception();
            }
            if (++info.RepeatTimes >= info.MaxRepeatTimes) info.Deleted = true;
        }
    }

    // Freed after they have left the list: a callback may own something whose destructor registers another.
    std::vector<std::shared_ptr<TimerInfo>> removed;
    for (auto& info : _timerInfos) {
        if (info->Deleted) removed.push_back(std::move(info));
    }
    std::erase(_timerInfos, nullptr);
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace MirelSDK
