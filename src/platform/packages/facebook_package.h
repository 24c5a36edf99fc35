#pragma once

#include <chrono>
#include <optional>

#include "platform/base/delegate.h"
#include "platform/packages/parameters.h"

namespace Mirel::Platform {

/// Facebook login and app events. Call it on the main thread; it calls back on any.
class FacebookPackage {
public:
    struct AccessToken {
        std::string text;
        std::string userId;
        std::vector<std::string> permissions;
        std::chrono::system_clock::time_point expiresAt;
    };

    struct Result {
        bool cancelled = false;
        std::string error;
        Parameters values;  ///< What a Graph request found.
    };

    enum class Access { Read, Publish };

    /// A login may end with no result at all.
    using LoginCallback = Callback<const std::optional<Result>&>;

    virtual ~FacebookPackage() = default;

    virtual void Init(Action done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string AppId() const = 0;
    virtual std::string Build() const = 0;
    virtual void ActivateApp() = 0;

    /// The token of the current login, which may have expired; none when nobody is logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void LogIn(Access access, const std::vector<std::string>& permissions, LoginCallback done) = 0;
    virtual void LogOut() = 0;
    virtual void GraphGet(std::string_view query, Callback<const Result&> done) = 0;

    virtual void LogAppEvent(std::string_view name, std::optional<float> value, const Parameters& parameters) = 0;
    virtual void LogPurchase(double amount, std::string_view currency, const Parameters& parameters) = 0;
};

}  // namespace Mirel::Platform
