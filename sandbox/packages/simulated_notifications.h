/*
 * Keeps the state of a phone's notifications in public containers that can be read or changed from
 * outside. `Schedule` fills `scheduled`, and once `Initialize` has succeeded, due entries are also
 * entered in `displayed` and reported to the listener.
 */
#pragma once

#include <map>
#include <set>

#include "platform/packages/notification_center.h"
#include "sandbox/packages/simulated_package.h"

namespace Mirel::Sandbox {

/// A notification centre that grants every permission, and fires what is scheduled for as long as the run lasts.
class SimulatedNotifications final : public Platform::NotificationCenter, public SimulatedPackage {
public:
    using Notification = Platform::Notification;
    using SimulatedPackage::SimulatedPackage;

    // Turns true only after a request has been granted on a later frame, or when the set is filled
    // by hand.
    bool HasPermission(std::string_view permission) const override { return permissions.contains(permission); }
    void RequestPermission(std::string_view permission) override;

    bool Initialize() override;
    void RegisterChannel(const Platform::NotificationChannel& channel) override { channels[channel.id] = channel; }

    // A second notification with the same id replaces the first.
    void Schedule(const Notification& notification) override { scheduled[notification.id] = notification; }
    // Leaves `displayed` alone; an unknown id does nothing.
    void CancelScheduled(int id) override { scheduled.erase(id); }
    void CancelAllScheduled() override { scheduled.clear(); }
    void CancelAllDisplayed() override { displayed.clear(); }

    // Replaces the earlier listener. Answers already queued keep the old one.
    void SetReceivedListener(Platform::Callback<const Notification&> listener) override { _onReceived = listener; }
    // Stays the same on every call until `tapped` is changed.
    std::optional<Notification> OpenedFrom() override { return tapped; }
    void OpenSettings(std::string_view channel) override { Record("show", channel); }

    // The transparent comparison lets a `string_view` be looked up without building a string.
    std::set<std::string, std::less<>> permissions;
    std::map<std::string, Platform::NotificationChannel> channels;
    std::map<int, Notification> scheduled;
    std::set<int> displayed;
    std::optional<Notification> tapped;

private:
    void FireWhatIsDue();

    bool _running = false;
    Platform::Callback<const Notification&> _onReceived;
};

}  // namespace Mirel::Sandbox
