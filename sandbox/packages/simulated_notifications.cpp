/*
 * Grants permissions on a later frame and fires scheduled notifications from a check that runs
 * every frame once `Initialize` has succeeded.
 */
#include "sandbox/packages/simulated_notifications.h"

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"

namespace Mirel::Sandbox {

using namespace Platform;

void SimulatedNotifications::RequestPermission(std::string_view permission) {
    // The text is copied because the view may be gone by then. A failing request changes nothing.
    if (!failing) Later([this, granted = std::string(permission)] { permissions.insert(granted); });
}

bool SimulatedNotifications::Initialize() {
    if (failing) return false;
    // A second call must not register the check again.
    if (!std::exchange(_running, true)) {
        GetEngine().EveryFrame(FramePhase::Completions, {this, &SimulatedNotifications::FireWhatIsDue});
    }
    return true;
}

void SimulatedNotifications::FireWhatIsDue() {
    const auto now = GetEngine().GetClock().UtcNow();
    for (auto entry = scheduled.begin(); entry != scheduled.end();) {
        // Steps on before the entry may be erased, which would invalidate its iterator.
        Notification& notification = (entry++)->second;
        if (notification.fireTime > now) continue;
        const int id = notification.id;
        displayed.insert(id);
        Answer(_onReceived, notification);
        if (notification.repeatInterval) {
            // Counted from now, so missed repeats are not made up: an hourly one due at 10:00 and
            // seen at 12:30 fires once, then at 13:30.
            notification.fireTime = now + *notification.repeatInterval;
        } else {
            scheduled.erase(id);
        }
    }
}

}  // namespace Mirel::Sandbox
