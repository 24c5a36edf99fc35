#pragma once

#include <memory>
#include <vector>

#include "sdk/core/heap.h"
#include "sdk/core/singleton.h"
#include "sdk/core/timer.h"

namespace MirelSDK {

/// Timers on real time, which the time scale does not touch. `GameRoot` ticks them. Main thread only.
///
/// A callback may start and remove any timers, its own included.
class TimerHub final : public Singleton<TimerHub> {
public:
    ~TimerHub() override;

    /// Fires `callback` after `delay + duration` seconds and then every `duration`: `loopTimes` times in all, once for
    /// 0, and without end for a negative number. Answers the timer's id.
    int32_t StartTimer(float duration, Action callback, float delay = 0, int32_t loopTimes = 0);

    /// Always answers -1, for `_timerId = RemoveId(_timerId)`.
    int32_t RemoveId(int32_t id);

    /// Fires each due timer once. An error of a callback is passed on, and the timers behind it wait for the next tick.
    void Update();

    /// Drops every timer.
    void Release();

    /// Takes the next id. None is given twice in a run.
    static int32_t NewInstanceId();

private:
    using SharedTimer = std::shared_ptr<Timer>;

    struct DueEarlier {
        bool operator()(const SharedTimer& a, const SharedTimer& b) const { return a->CompareTo(*b) < 0; }
    };

    void PutBack();

    Heap<SharedTimer, DueEarlier> _timerHeap{false};
    std::vector<SharedTimer> _enqueueList;  // Taken out by the running tick.
    bool _ticking = false;
};

}  // namespace MirelSDK
