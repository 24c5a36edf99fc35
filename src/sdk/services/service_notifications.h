#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/engine/routine.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

struct NotificationData {
    int id = 0;
    std::string title;
    std::string message;
    std::string channel;
    std::string userData;
};

enum class NotificationPriority { None = 0, Low = 2, Default = 3, High = 4 };

/// One of the notification service's events, in the run that is current. Any thread may add and remove listeners, a
/// listener included; the main thread raises the event. A raise reaches the listeners present when it began, and calls
/// them with no lock held.
///
/// `Add` throws `StateError` when no app runs, and `Remove` then does nothing.
template <class... Args>
class NotificationEvent {
public:
    using Listener = Callback<Args...>;

    /// A listener added twice is called twice; an empty one is ignored.
    void Add(Listener listener) const;
    /// Removes the last occurrence, if there is one.
    void Remove(const Listener& listener) const;
};

/// Local notifications. The game starts them; until then nothing is registered or scheduled. Main thread only, but for
/// adding and removing listeners.
class ServiceNotifications {
public:
    using ReceivedCallback = Callback<const NotificationData&>;
    using RespondedCallback = Callback<int, const std::string&>;

    /// A notification has fired while the app runs.
    static NotificationEvent<const NotificationData&> OnNotificationReceived() { return {}; }
    /// The app was opened from the notification with this id and user data.
    static NotificationEvent<int, const std::string&> OnNotificationResponded() { return {}; }

    /// Asks for the permission, creates the channel "default" and starts push messaging; once started, does nothing.
    /// `clearFlag` cancels every displayed and scheduled notification.
    static Routine Initialize(bool clearFlag);
    static bool inited();
    static std::string token() { return ""; }

    /// Looks again for the notification that the app was opened from, as after a return from the background.
    static void Refresh(bool clearFlag);
    /// 0 and the empty text when the app was opened in some other way.
    static int GetLastRespondedId();
    static std::string GetLastRespondedData();
    static std::chrono::system_clock::time_point lastRespondedTime();

    static void RegisterChannel(std::string id, std::string name, std::string description,
                                NotificationPriority importance, bool enableLights, bool vibration,
                                std::vector<int64_t> vibrationPattern, bool canBypassDnd);

    /// Schedules a notification for `delayMs` from now and, if it `repeats`, for every `delayMs` after that. Answers
    /// `id`, or 0 when not started. `color` is red, green, blue and alpha; `largeIcon` and `inForeground` are ignored.
    /// Throws `RangeError` for a delay of more than a hundred years.
    static int SendNotification(int id, int64_t delayMs, std::string title, std::string message,
                                std::array<uint8_t, 4> color, std::string userData, std::string_view largeIcon,
                                bool repeats, std::string channel, bool inForeground);
    /// Android has no attachments.
    static void AddAttachment(std::string_view /*id*/, std::string_view /*url*/) {}

    static void CancelScheduledNotification(int id);
    static void CancelAllScheduledNotifications();
    static void CancelAllDisplayedNotifications();

    /// The system's switch for the whole app, whatever the channel.
    static bool IsNotificationOn(std::string_view channel);
    /// Opens the system's settings: the channel's while notifications are on, and otherwise the app's.
    static void TryOpenNofications(std::string_view channel);

private:
    static void RefreshData();
};

}  // namespace MirelSDK
