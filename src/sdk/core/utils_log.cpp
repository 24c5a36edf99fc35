/*
 * Passes failure texts to the crash reporter, secrets to the debug log for masking, and keeps the
 * game's log switch. The receivers are looked up anew in each call, and a missing one is skipped.
 */
#include "sdk/core/utils_log.h"

#include "platform/engine/engine.h"
#include "platform/packages/crash_reporter.h"

namespace MirelSDK {

namespace {

struct LogSwitch {
    bool LogEnable = true;
};

}  // namespace

bool UtilsLog::LogEnable() { return Engine::Current().State<LogSwitch>().LogEnable; }
void UtilsLog::SetLogEnable(bool enable) { Engine::Current().State<LogSwitch>().LogEnable = enable; }

void UtilsLog::SendLog(std::string_view text) noexcept {
    try {
        // Comes first, so a missing or failing reporter does not cost the local entry.
        E(text);
        const HeldEngine engine;
        if (auto* reporter = engine.Find<CrashReporter>()) reporter->RecordException(text);
    } catch (...) {
        return;  // A failure to report a failure has nowhere to go.
    }
}

void UtilsLog::Conceal(std::string_view secret) {
    const HeldEngine engine;
    if (auto* sink = engine.Find<DebugLog>()) sink->Conceal(secret);
}

}  // namespace MirelSDK
