#include "sdk/core/timer_hub.h"

#include "platform/base/scope_exit.h"

namespace MirelSDK {

namespace {

struct TimerIds {
    int32_t next = 0;
};

}  // namespace

int32_t TimerHub::StartTimer(float duration, Action callback, float delay, int32_t loopTimes) {
    const auto timer = std::make_shared<Timer>();
    timer->SetValue(NewInstanceId(), duration, delay, loopTimes, std::move(callback));
    _timerHeap.Insert(timer);
    return timer->TimerId();
}

int32_t TimerHub::RemoveId(int32_t id) {
    const auto hasId = [id](const SharedTimer& timer) { return timer->TimerId() == id; };
    std::erase_if(_enqueueList, hasId);
    if (std::erase_if(_timerHeap.DataList(), hasId) > 0) _timerHeap.HeapCreate();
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
    _enqueueList.clear();
}

void TimerHub::Release() {
    _timerHeap.MakeEmpty();
    _enqueueList.clear();
}

int32_t TimerHub::NewInstanceId() { return Engine::Current().State<TimerIds>().next++; }

}  // namespace MirelSDK
