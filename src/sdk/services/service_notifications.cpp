/*
 * Connects the game to the system's notification center. Initialize sets `inited`, without which
 * Refresh, RegisterChannel and SendNotification do nothing; the cancelling methods work
 * regardless. A notification that fires goes from the center through OnReceived to the listeners,
 * and one that opened the app goes through RefreshData, which also remembers it. All state hangs
 * on the current engine. The main thread uses it without a lock, except for the listener lists,
 * which have their own mutex.
 */
#include "sdk/services/service_notifications.h"

#include <mutex>

#include "platform/base/scope_exit.h"
#include "platform/base/signal.h"
#include "platform/engine/clock.h"
#include "platform/packages/notification_center.h"
#include "sdk/device/utils_native.h"
#include "sdk/services/on_main_thread.h"
#include "sdk/services/service_firebase.h"
#include "sdk/services/service_hub.h"

namespace MirelSDK {

namespace {

constexpr std::string_view Permission = "android.permission.POST_NOTIFICATIONS";
// Bounds the sum of the present time and the delay. A clock that counts nanoseconds in 64 bits
// reaches about 292 years from 1970, so an unchecked delay could overflow it.
constexpr std::chrono::milliseconds LongestDelay = std::chrono::years(100);

// The listeners of one event, apart from the rest of the state because any thread may change them.
template <class... Args>
class Listeners {
public:
    // Any thread. Without an app there is nothing to add to, and nothing to remove.
    template <class Change>
    static void Alter(const Change& change, bool adds) {
        const HeldEngine engine;
        if (!engine && !adds) return;
        if (!engine) throw StateError("No app is running to hear about notifications");
        Listeners& listeners = engine->State<Listeners>();
        Signal<Args...> before;  // What a change drops is freed after the lock, as its destructor may change listeners.
        // Locals are destroyed in reverse order, so `before` has to stay declared above the lock
        // to outlive it.
        const std::scoped_lock lock(listeners._mutex);
        before = listeners._signal;
        change(listeners._signal);
    }

    // Main thread.
    static void Raise(Args... args) {
        Listeners& listeners = Engine::Current().State<Listeners>();
        // The copy fixes who is called. If listeners A and B are present and A removes B during
        // the raise, B still gets this call but not the next one.
        Signal<Args...> present;
        {
            const std::scoped_lock lock(listeners._mutex);
            present = listeners._signal;
        }
        present(std::forward<Args>(args)...);  // With no lock held, so that a listener may add and remove listeners.
    }

private:
    std::mutex _mutex;
    Signal<Args...> _signal;
};

struct NotificationState {
    bool inited = false;
    // True while Initialize runs, so that a second call made meanwhile returns at once.
    bool initing = false;
    std::chrono::system_clock::time_point lastRespondedTime;
    Notification lastNotificationData;
};

NotificationState& State() { return Engine::Current().State<NotificationState>(); }
NotificationCenter& Center() { return Engine::Current().Require<NotificationCenter>(); }

// Prefers what the center reports now, then the notification RefreshData last stored, and failing
// both a default one.
Notification LastResponded() { return Center().OpenedFrom().value_or(State().lastNotificationData); }

void OnReceived(const Notification& fired) {
    // The fields are matched by position, and four of them are text, so reordering
    // NotificationData would mix them up without a compile error. The object lives only for this
    // raise; a listener that needs it later must copy it.
    Listeners<const NotificationData&>::Raise({fired.id, fired.title, fired.text, fired.channel, fired.intentData});
}

}  // namespace

template <class... Args>
void NotificationEvent<Args...>::Add(Listener listener) const {
    Listeners<Args...>::Alter([&](Signal<Args...>& signal) { signal.Add(std::move(listener)); }, true);
}

template <class... Args>
void NotificationEvent<Args...>::Remove(const Listener& listener) const {
    Listeners<Args...>::Alter([&](Signal<Args...>& signal) { signal.Remove(listener); }, false);
}

// Add and Remove are defined in this source file, so an event with other argument types needs its
// own line here, or its users fail to link.
template class NotificationEvent<const NotificationData&>;
template class NotificationEvent<int, const std::string&>;

bool ServiceNotifications::inited() { return State().inited; }
std::chrono::system_clock::time_point ServiceNotifications::lastRespondedTime() { return State().lastRespondedTime; }

Routine ServiceNotifications::Initialize(bool clearFlag) {
    NotificationState& state = State();
    if (state.inited || state.initing) co_return;
    state.initing = true;
    // Runs on each way out, an exception included. After a failed start both flags are false, and
    // Initialize can be called again.
    const ScopeExit done([&] { state.initing = false; });

    // The answer is not looked at: the steps below run whether or not the permission is granted.
    if (!Center().HasPermission(Permission)) Center().RequestPermission(Permission);
    // Has to be set before the channel is registered, as RegisterChannel returns early without it.
    // On failure the clearing and the push messaging below still go ahead.
    state.inited = Center().Initialize();
    if (state.inited) {
        RegisterChannel("default", "Default", "Default channel", NotificationPriority::Default, true, true, {}, false);
        // Raises the responded event if a notification opened the app, so a listener must be added
        // before Initialize to hear of it here. One that comes later can ask GetLastRespondedId
        // and GetLastRespondedData.
        RefreshData();
        // Raise belongs to the main thread, so the center is given a wrapped callback.
        Center().SetReceivedListener(OnMainThread(Callback<const Notification&>(&OnReceived)));
    }
    if (clearFlag) {
        CancelAllDisplayedNotifications();
        CancelAllScheduledNotifications();
    }
    if (const auto& firebase = ServiceHub::Instance().ServiceFirebase) firebase->InitializeFirebaseMessaging();
    if (UtilsLog::IsEnable("Notification")) UtilsLog::L("[Notification] ServiceNotifications Initialize");
}

void ServiceNotifications::Refresh(bool /*clearFlag*/) {
    if (inited()) RefreshData();
}

void ServiceNotifications::RefreshData() {
    const auto tapped = Center().OpenedFrom();
    if (!tapped) return;
    // Stored before the raise, so that a listener asking for the last response gets this one. When
    // nothing was tapped, the earlier data and time stay.
    State().lastNotificationData = *tapped;
    // The time at which the tap was noticed here, not that of the tap itself.
    State().lastRespondedTime = Engine::Current().GetClock().UtcNow();
    Listeners<int, const std::string&>::Raise(tapped->id, tapped->intentData);
}

int ServiceNotifications::GetLastRespondedId() { return LastResponded().id; }
std::string ServiceNotifications::GetLastRespondedData() { return LastResponded().intentData; }

// `importance` reaches the center as the enumerator's number, High as 4 for example, so the values
// of NotificationPriority must not be renumbered.
void ServiceNotifications::RegisterChannel(std::string id, std::string name, std::string description,
                                           NotificationPriority importance, bool enableLights, bool vibration,
                                           std::vector<int64_t> vibrationPattern, bool canBypassDnd) {
    if (!inited()) return;
    Center().RegisterChannel({.id = std::move(id),
                              .name = std::move(name),
                              .description = std::move(description),
                              .importance = static_cast<int>(importance),
                              .enableLights = enableLights,
                              .enableVibration = vibration,
                              .vibrationPattern = std::move(vibrationPattern),
                              .canBypassDnd = canBypassDnd,
                              .canShowBadge = false,
                              .lockScreenVisibility = 0});
}

int ServiceNotifications::SendNotification(int id, int64_t delayMs, std::string title, std::string message,
                                           std::array<uint8_t, 4> color, std::string userData,
                                           std::string_view /*largeIcon*/, bool repeats, std::string channel,
                                           bool /*inForeground*/) {
    // A started service answers with the caller's own id, so an id of 0 cannot be told from this
    // refusal.
    if (!inited()) return 0;
    const std::chrono::milliseconds delay(delayMs);
    // Compares against both bounds instead of taking an absolute value, which the lowest 64-bit
    // number does not have. A negative delay within the bound is accepted and gives a time in the
    // past.
    if (delay > LongestDelay || delay < -LongestDelay) throw RangeError("The notification's delay is out of range");
    // Turns a byte into a fraction from 0 to 1: 255 gives 1 and 51 gives 0.2.
    const auto share = [&](size_t part) { return static_cast<float>(color[part]) / 255; };
    Center().Schedule({.id = id,
                       .channel = std::move(channel),
                       .title = std::move(title),
                       .text = std::move(message),
                       .intentData = std::move(userData),
                       .color = {share(0), share(1), share(2), share(3)},
                       .fireTime = Engine::Current().GetClock().UtcNow() + delay,
                       .repeatInterval = repeats ? std::optional(delay) : std::nullopt,
                       .largeIcon = "large",
                       .smallIcon = "small",
                       .autoCancel = true,
                       .showTimestamp = true});
    return id;
}

void ServiceNotifications::CancelScheduledNotification(int id) { Center().CancelScheduled(id); }
void ServiceNotifications::CancelAllScheduledNotifications() { Center().CancelAllScheduled(); }
void ServiceNotifications::CancelAllDisplayedNotifications() { Center().CancelAllDisplayed(); }

bool ServiceNotifications::IsNotificationOn(std::string_view /*channel*/) {
    return UtilsNative::IsSystemNotificationOn();
}

void ServiceNotifications::TryOpenNofications(std::string_view channel) {
    // The check covers the whole app, so a channel switched off by itself still has its own
    // settings opened.
    Center().OpenSettings(IsNotificationOn(channel) ? channel : "");
}

}  // namespace MirelSDK
