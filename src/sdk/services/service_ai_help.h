#pragma once

#include "sdk/services/current_player.h"
#include "sdk/services/service_base.h"

namespace MirelSDK {

/// Customer support. It logs the player in by player id, and sets `Initialise` once it has.
class ServiceAIHelp final : public ServiceBase {
public:
    using ServiceBase::Init;
    void Init(Config config) override;
    void Update(float timeDelta) override;
    void Release() override { Initialise = false; }

    /// Opens the support screen.
    void ShowConversation();

    /// Asks for the unread counts. `HasNewMessage` follows when they arrive.
    void RefreshMessage();
    bool HasNewMessage() const { return _unreadMessageCount > 0; }
    void ResetNewMessageCount() { _unreadMessageCount = 0; }

    /// Lets support answer by push notification. An empty token is ignored.
    void UpdatePushToken(std::string_view pushToken);

private:
    void SetUserId(const std::string& userId);
    void OnInitialized(const std::string& message);
    void OnMessageArrival(const std::string& message);
    void OnUnreadTaskCount(const std::string& message);

    int _unreadMessageCount = 0;
    PlayerIdWatch _playerId;
};

}  // namespace MirelSDK
