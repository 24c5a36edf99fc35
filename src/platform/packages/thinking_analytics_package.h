#pragma once

#include "platform/packages/parameters.h"

namespace Mirel::Platform {

/// ThinkingAnalytics. Main thread only.
class ThinkingAnalyticsPackage {
public:
    struct Settings {
        std::string appId;
        std::string serverUrl;
        bool logs = false;
        bool automaticEvents = false;
        bool sharesWithAppsFlyer = false;
    };

    virtual ~ThinkingAnalyticsPackage() = default;

    virtual void Init(const Settings& settings) = 0;
    virtual void Login(std::string_view accountId) = 0;

    virtual void Track(std::string_view name, const Parameters& properties) = 0;
    /// Properties that the package adds to every later event.
    virtual void SetSuperProperties(const Parameters& properties) = 0;

    /// The player's own properties: replaced, set only where they have no value yet, or added to.
    virtual void UserSet(const Parameters& properties) = 0;
    virtual void UserSetOnce(const Parameters& properties) = 0;
    virtual void UserAdd(const Parameters& properties) = 0;
};

}  // namespace Mirel::Platform
