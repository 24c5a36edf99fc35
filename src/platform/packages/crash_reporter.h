#pragma once

#include <string_view>

namespace Mirel::Platform {

/// Firebase Crashlytics. Any thread may call it.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Files a report of a failure that the app survived.
    virtual void RecordException(std::string_view message) = 0;
};

}  // namespace Mirel::Platform
