#include "sdk/core/timer_hub.h"

#include <algorithm>

#include "platform/base/scope_exit.h"

namespace MirelSDK {

namespace {

struct TimerIds {
    int32_t next = 0;
};

}  // namespace

// A timer's callback may own something whose destructor starts or removes timers. So a timer is freed only once it has
// left the lists and they are in order again.
TimerHub::~TimerHub() { Release(); }

int32_t TimerHub::StartTimer(float duration, Action callback, float delay, int32_t loopTimes) {
    const auto timer = std::make_shared<Timer>();
    timer->SetValue(NewInstanceId(), duration, delay, loopTimes, std::move(callback));
    _timerHeap.Insert(timer);
    return timer->TimerId();
}

int32_t TimerHub::RemoveId(int32_t id) {
    SharedTimer removed;
    const auto takeFrom = [&](std::vector<SharedTimer>& timers) {
        const auto found = std::ranges::find(timers, id, &Timer::TimerId);
        if (found == timers.end()) return false;
        removed = *found;
        timers.erase(found);
        return true;
    };
    takeFrom(_enqueueList);
    if (takeFrom(_timerHeap.DataList())) _timerHeap.HeapCreate();
    return -1;
}

void TimerHub::Update() {
    if (std::exchange(_ticking, true)) return;
    const ScopeExit done([this] {
        PutBack();
        _ticking = false;
    });

    for (size_t left = _timerHeap.Count(); left > 0; --left) {
        const SharedTimer timer = _timerHeap.GetRoot().value_or(nullptr);
        if (!timer || timer->GetNextTime() >= Engine::Current().RealTime()) break;
        // Out of the heap before its callback, which may put another timer at the root.
        _timerHeap.DelRoot();
        _enqueueList.push_back(timer);
        timer->Do();
    }
}

void TimerHub::PutBack() {
    for (const SharedTimer& timer : _enqueueList) {
        if (!timer->IsFinish()) _timerHeap.Insert(timer);
    }
    while (!_enqueueList.empty()) {
        const SharedTimer last = std::move(_enqueueList.back());
        _enqueueList.pop_back();
    }
}

void TimerHub::Release() {
    const auto waiting = std::exchange(_timerHeap.DataList(), {});
    const auto fired = std::exchange(_enqueueList, {});
}

int32_t TimerHub::NewInstanceId() { return Engine::Current().State<TimerIds>().next++; }

}  // namespace MirelSDK
