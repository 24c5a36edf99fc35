#pragma once

#include <mutex>
#include <set>
#include <string>

#include "platform/base/delegate.h"
#include "platform/base/enum_names.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

enum class LogLevel { Debug, Warning, Error, Exception };
BOOST_DESCRIBE_ENUM(LogLevel, Debug, Warning, Error, Exception)

/// Somewhere for `UtilsLog` to write, which a developer's host may provide and a shipped app does not. Any thread.
class DebugLog {
public:
    using Output = Callback<LogLevel, std::string_view>;

    /// `output` is called by one thread at a time.
    explicit DebugLog(Output output) : _output(std::move(output)) {}

    void Write(LogLevel level, std::string text);
    void Conceal(std::string_view secret);

private:
    std::mutex _mutex;
    Output _output;
    std::set<std::string> _secrets;
};

}  // namespace MirelSDK
