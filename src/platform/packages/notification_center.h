#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/delegate.h"

namespace Mirel::Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    int lockScreenVisibility = 0;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string intentData;
    std::array<float, 4> color{};  ///< Red, green, blue and alpha, from 0 to 1.
    std::chrono::system_clock::time_point fireTime;
    std::optional<std::chrono::milliseconds> repeatInterval;
    std::string largeIcon;
    std::string smallIcon;
    bool autoCancel = false;
    bool showTimestamp = false;
};

/// Android's local notifications and the permission that they need. Call it on the main thread; it calls back on any.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;

    /// Answers whether notifications can be used.
    virtual bool Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Takes the place of a scheduled notification with the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;

    /// For notifications that fire while the app runs.
    virtual void SetReceivedListener(Callback<const Notification&> listener) = 0;
    /// The notification that the player tapped to open the app, if any.
    virtual std::optional<Notification> OpenedFrom() = 0;

    /// The system's settings for one channel, or for the app when `channel` is empty.
    virtual void OpenSettings(std::string_view channel) = 0;
};

}  // namespace Mirel::Platform
