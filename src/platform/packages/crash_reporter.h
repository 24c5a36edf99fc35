#pragma once

#include <string_view>

namespace Mirel::Platform {

/// Firebase Crashlytics. Any thread may call it.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Files a report of a failure that the app survived.
    virtual void RecordException(std::string_view message) = 0;

    /// What every later report says about the player and the device.
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}  // namespace Mirel::Platform
