#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "sdk/core/debug_log.h"

namespace Mirel::Testing {

/// Collects what the current engine's `UtilsLog` is told from now on, at any level.
class FacadeLog {
public:
    FacadeLog() {
        Platform::Engine::Current().Provide<MirelSDK::DebugLog>(std::make_shared<MirelSDK::DebugLog>(
            [lines = _lines](MirelSDK::LogLevel, std::string_view text) { lines->emplace_back(text); }));
    }

    const std::vector<std::string>& Lines() const { return *_lines; }

private:
    std::shared_ptr<std::vector<std::string>> _lines = std::make_shared<std::vector<std::string>>();
};

}  // namespace Mirel::Testing
