#pragma once

#include <string>
#include <string_view>

#include "platform/base/delegate.h"

namespace Mirel::Platform {

/// AIHelp customer support. Call it on the main thread; it calls back on any.
class AIHelpPackage {
public:
    /// Each event comes with the text of a JSON object.
    struct Listener {
        Callback<const std::string&> onInitialized;
        Callback<const std::string&> onMessageArrival;
        Callback<const std::string&> onUnreadTaskCount;
    };

    virtual ~AIHelpPackage() = default;

    virtual void Init(std::string_view domain, std::string_view appId, Listener listener) = 0;
    virtual void Login(std::string_view userId) = 0;
    virtual void Show(std::string_view entranceId) = 0;

    /// Asks for the unread messages and the unread tasks. The counts go to the listener.
    virtual void FetchUnreadCounts() = 0;

    virtual void SetFirebasePushToken(std::string_view token) = 0;
};

}  // namespace Mirel::Platform
