#pragma once

#include "platform/engine/component.h"
#include "sdk/events/events.h"
#include "sdk/events/server_events.h"

namespace Mirel::App {

/// Turns the SDK's events into what the player sees: a notice, a choice of saves, a restart, the end of the run. It
/// stands in the start-up scene and outlives scene loads.
class MirelSDKEventProcess final : public Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    template <class Visit>
    static void ForEachHandler(Visit visit);

    void OnSignInOtherDeviceEvent(const EventSignInOtherDevice& event);
    void OnProfileConflictEvent(const EventProfileConflict& event);
    void OnProfileReplacedEvent(const EventProfileReplaced& event);
    void OnCheckUpdateEvent(const EventCheckUpdate& event);
    void OnReauthFacebookAccessTokenComfirmEvent(const EventReauthFacebookAccessTokenComfirm& event);
    void OnDiskFullEvent(const EventDiskFull& event);
    void OnConfirmWindowEvent(const EventConfirmWindow& event);
    void OnNativeVersionChanged(const EventNativeVersionChanged& event);

    // The player sees nothing of these.
    void OnSignInEvent(const EventSignIn& /*event*/) {}
    void OnHeartBeat(const EventHeartBeat& /*event*/) {}
    void OnProfileCreatedEvent(const EventProfileCreated& /*event*/) {}
    void OnProfileFetchedEvent(const EventProfileFetched& /*event*/) {}
    void OnProfileResolvedEvent(const EventProfileResolved& /*event*/) {}
    void OnAssetCheckClearEvent(const EventAssetCheckClear& /*event*/) {}
};

}  // namespace Mirel::App
