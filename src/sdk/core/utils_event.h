#pragma once

#include <algorithm>
#include <concepts>
#include <list>

#include "platform/engine/engine.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Marks a record as an event for `UtilsEvent`.
struct IEvent {};

/// The SDK's event bus, with one channel for each type of event. Main thread only.
///
/// Delivery is synchronous, in the order of subscription, and allocates nothing. A listener that throws is reported
/// with `UtilsLog::SendLog`, and the next one still runs.
class UtilsEvent {
public:
    template <class T>
    using Listener = std::type_identity_t<Callback<const T&>>;

    /// A listener that was unsubscribed earlier in the frame gets its old place back. One added during a send is
    /// first called by the next.
    template <std::derived_from<IEvent> T>
    static void Subscribe(Listener<T> listener) {
        if (!listener) return;
        TryInit();
        auto& list = Engine::Current().State<ListenerList<T>>();
        if (auto* info = list.Find(listener)) {
            if (!std::exchange(info->Deleted, false)) WarnSubscribedTwice(typeid(T));
            info->called = info->Delegate;
        } else {
            list.ListenerInfos.push_back({.called = listener, .Delegate = listener});
        }
    }

    /// The listener is not called again, not even by a send in progress.
    template <std::derived_from<IEvent> T>
    static void Unsubscribe(const Listener<T>& listener) {
        if (!listener) return;
        TryInit();
        auto* list = Engine::Current().Find<ListenerList<T>>();
        auto* info = list ? list->Find(listener) : nullptr;
        if (!info) return WarnNotSubscribed(typeid(T));
        info->Deleted = true;
        info->called = [](const T&) {};
        MarkDirty(*list);
    }

    template <std::derived_from<IEvent> T>
    static void Send(const T eventData) {
        auto* list = Engine::Current().Find<ListenerList<T>>();
        if (!list) return TryInit();
        if (list->ListenerInfos.empty()) return;
        ++list->sending;
        const auto last = std::prev(list->ListenerInfos.end());
        for (auto info = list->ListenerInfos.begin();; ++info) {
            try {
                info->called.CallHeld(eventData);
            } catch (...) {
                ReportFailure(typeid(T));
            }
            if (info == last) break;
        }
        --list->sending;
    }

private:
    struct EventListenerListInfo {
        virtual ~EventListenerListInfo() = default;
        virtual void Sweep() = 0;

        bool Dirty = false;
        int sending = 0;
    };

    template <class T>
    struct ListenerList final : EventListenerListInfo {
        struct EventListenerInfo {
            Listener<T> called;  ///< `Delegate`, or one that does nothing while deleted, so that a send need not ask.
            Listener<T> Delegate;
            bool Deleted = false;
        };

        EventListenerInfo* Find(const Listener<T>& listener) {
            const auto found = std::ranges::find(ListenerInfos, listener, &EventListenerInfo::Delegate);
            return found == ListenerInfos.end() ? nullptr : &*found;
        }

        void Sweep() override {
            ListenerInfos.remove_if([](const EventListenerInfo& info) { return info.Deleted; });
        }

        std::list<EventListenerInfo> ListenerInfos;  // A send keeps its place while listeners are added.
    };

    struct State;

    static void TryInit();
    static void Update(float dt);
    static void MarkDirty(EventListenerListInfo& list);
    static void WarnSubscribedTwice(const std::type_info& event);
    static void WarnNotSubscribed(const std::type_info& event);
    static void ReportFailure(const std::type_info& event);
};

}  // namespace MirelSDK
