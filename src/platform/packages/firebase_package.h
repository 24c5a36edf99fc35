#pragma once

#include <span>

#include <boost/describe/enum.hpp>

#include "platform/base/delegate.h"
#include "platform/packages/parameters.h"

namespace Mirel::Platform {

enum class DependencyStatus { Available, Unavailable };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, Unavailable)

/// Firebase Analytics and Messaging. Call it on the main thread; it calls back on any.
class FirebasePackage {
public:
    struct Consent {
        bool adStorage = false;
        bool analyticsStorage = false;
        bool adUserData = false;
        bool adPersonalization = false;
    };

    virtual ~FirebasePackage() = default;

    /// Nothing else may be called until this has answered `Available`.
    virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;

    virtual void EnableCollection() = 0;
    virtual void SetConsent(const Consent& consent) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void RequestInstanceId(Callback<const std::string&> done) = 0;

    /// The parameters are texts and numbers, and a key may come more than once.
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;

    /// Starts messaging. The listener gets the push token, and again whenever it changes.
    virtual void SetPushTokenListener(Callback<const std::string&> listener) = 0;
};

}  // namespace Mirel::Platform
