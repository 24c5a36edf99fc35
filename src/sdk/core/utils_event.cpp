/*
 * Clears unsubscribed listeners out of their lists from the frame loop instead of at once, so that
 * a send in progress does not step onto a freed node. `MarkDirty` queues a list, and `Update`,
 * which `TryInit` hooks into `UtilsTimer`, sweeps the queue.
 */
#include "sdk/core/utils_event.h"

#include <vector>

#include "sdk/core/utils_log.h"
#include "sdk/core/utils_timer.h"

namespace MirelSDK {

struct UtilsEvent::State {
    bool inited = false;
    std::vector<EventListenerListInfo*> dirtyLists;
};

void UtilsEvent::TryInit() {
    auto& state = Engine::Current().State<State>();
    if (state.inited) return;
    UtilsTimer::Instance().AddDelegate(&Update);
    // Set last, so that a failed registration is tried again by the next call.
    state.inited = true;
}

void UtilsEvent::Update(float /*dt*/) {
    for (EventListenerListInfo* list : std::exchange(Engine::Current().State<State>().dirtyLists, {})) {
        // Cleared first, because `MarkDirty` queues a list only while its flag is down.
        list->Dirty = false;
        if (list->sending > 0) {
            MarkDirty(*list);  // One of its listeners is running this frame.
        } else {
            list->Sweep();
        }
    }
}

void UtilsEvent::MarkDirty(EventListenerListInfo& list) {
    if (!std::exchange(list.Dirty, true)) Engine::Current().State<State>().dirtyLists.push_back(&list);
}

void UtilsEvent::WarnSubscribedTwice(const std::type_info& event) {
    UtilsLog::W("回调函数被重复订阅了，事件名:" + SimpleTypeName(event));
}

void UtilsEvent::WarnNotSubscribed(const std::type_info& event) {
    UtilsLog::W("移除的回调尚未注册过,事件名:" + SimpleTypeName(event));
}

void UtilsEvent::ReportFailure(const std::type_info& event) {
    UtilsLog::SendLog(Format("UtilsEvent {0} notify exception: {1}", FullTypeName(event), DescribeCurrentException()));
}

}  // namespace MirelSDK
