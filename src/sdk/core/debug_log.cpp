#include "sdk/core/debug_log.h"

namespace MirelSDK {

void DebugLog::Write(LogLevel level, std::string text) {
    const std::scoped_lock lock(_mutex);
    // Backwards, so that a secret goes before another that it begins with.
    for (auto secret = _secrets.rbegin(); secret != _secrets.rend(); ++secret) text = ReplaceAll(text, *secret, "***");
    _output(level, text);
}

void DebugLog::Conceal(std::string_view secret) {
    const std::scoped_lock lock(_mutex);
    if (!secret.empty()) _secrets.emplace(secret);
}

}  // namespace MirelSDK
