/*
 * Keeps one timer's schedule and fires its callback. `SetValue` sets the first due time, and `Do`
 * moves it on after each firing until the loop count reaches 0.
 */
#include "sdk/core/timer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/scope_exit.h"
#include "platform/engine/engine.h"
#include "sdk/core/utils_log.h"

namespace MirelSDK {

void Timer::SetValue(int32_t id, float duration, float delay, int32_t loopTimes, Action callback) {
    _timerId = id;
    // The order of the arguments matters: `std::max(0.0f, NaN)` gives 0, while the other order
    // would let the NaN through.
    _duration = std::max(0.0f, duration);
    _delay = std::isnan(delay) ? 0 : delay;  // A NaN at the root of the heap would never be due.
    _loopTimes = loopTimes == 0 ? 1 : loopTimes;
    _callback = std::move(callback);
    if (duration < 0) UtilsLog::E("Timer duration is less to zero:{0}", _duration);
    InitNextTime();
}

void Timer::SetValue(int32_t id, float duration, float delay, Action callback) {
    SetValue(id, duration, delay, 1, std::move(callback));
}

void Timer::InitNextTime() { _nextTime = Engine::Current().RealTime() + _delay + _duration; }

void Timer::CalculateNextTime() { _nextTime = std::max(_nextTime, Engine::Current().RealTime()) + _duration; }

void Timer::Do() {
    if (IsFinish()) return;
    // The guard runs after the callback, even one that throws, so a slow callback pushes the next
    // due time back.
    const ScopeExit fired([this] {
        CalculateNextTime();
        if (_loopTimes > 0) --_loopTimes;
    });
    if (_callback) _callback();
}

}  // namespace MirelSDK
