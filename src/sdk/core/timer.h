#pragma once

#include <cstdint>

#include "platform/base/delegate.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// One timer of `TimerHub`. Its times are seconds on the engine's real-time clock.
class Timer {
public:
    /// `loopTimes` is the number of firings: 0 means one, and a negative number no end.
    void SetValue(int32_t id, float duration, float delay, int32_t loopTimes, Action callback);
    void SetValue(int32_t id, float duration, float delay, Action callback);

    int32_t TimerId() const { return _timerId; }
    float GetNextTime() const { return _nextTime; }
    bool IsFinish() const { return _loopTimes == 0; }
    /// Negative when this timer is due before `other`, positive when after.
    int CompareTo(const Timer& other) const { return (_nextTime > other._nextTime) - (_nextTime < other._nextTime); }

    void InitNextTime();
    /// A late timer counts from now, so it does not fire again to catch up.
    void CalculateNextTime();

    /// Fires once. A callback that throws has fired all the same.
    void Do();

private:
    int32_t _timerId = 0;
    float _duration = 0;
    float _delay = 0;
    Action _callback;
    int32_t _loopTimes = 0;
    float _nextTime = 0;
};

}  // namespace MirelSDK
