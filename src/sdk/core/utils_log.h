#pragma once

#include "platform/base/format.h"
#include "platform/engine/engine.h"
#include "sdk/core/debug_log.h"

namespace MirelSDK {

/// The one logging entry of the SDK and the framework. Any thread may call it, and nothing in it fails.
///
/// The four levels take a "{0}" pattern or any other value. They write, and build their text, only when the host
/// provides a `DebugLog`.
class UtilsLog {
public:
    template <class Message, class... Args>
    static void L(const Message& message, const Args&... arguments) {
        Write(LogLevel::Debug, message, arguments...);
    }
    template <class Message, class... Args>
    static void W(const Message& message, const Args&... arguments) {
        Write(LogLevel::Warning, message, arguments...);
    }
    template <class Message, class... Args>
    static void E(const Message& message, const Args&... arguments) {
        Write(LogLevel::Error, message, arguments...);
    }
    template <class... Args>
    static void Exception(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Exception, pattern, arguments...);
    }

    /// A switch for the game's own use, on at every launch; nothing in the runtime reads it. Main thread only.
    static bool LogEnable();
    static void SetLogEnable(bool enable);

    /// Subsystems cannot be switched on: `IsEnable` guards the texts that are never worth building.
    static void SetEnable(std::string_view /*subsystem*/, bool /*enable*/) {}
    static bool IsEnable(std::string_view /*subsystem*/) { return false; }

    /// Files a non-fatal report with the crash reporter: the only log text that leaves the device.
    static void SendLog(std::string_view text) noexcept;

    template <class... Args>
    static std::string ProcessLog(std::string_view pattern, const Args&... arguments) {
        return Format(pattern, arguments...);
    }

    /// Has the debug log write "***" wherever a text contains this token, receipt or key.
    static void Conceal(std::string_view secret);

private:
    template <class Message, class... Args>
    static void Write(LogLevel level, const Message& message, const Args&... arguments) {
        const HeldEngine engine;  // The sink ends with its run, which may end meanwhile when this is another thread.
        DebugLog* sink = engine.Find<DebugLog>();
        if (!sink) return;
        sink->Write(level, sizeof...(Args) == 0 ? ToText(message) : ProcessLog(ToText(message), arguments...));
    }
};

}  // namespace MirelSDK
