#include "desktop/host.h"

#include <thread>

#include <fmt/core.h>

#include "app/launch.h"
#include "desktop/desktop_device.h"
#include "platform/base/files.h"
#include "platform/base/scope_exit.h"
#include "platform/device/screen.h"
#include "platform/engine/clock.h"
#include "platform/net/curl_client.h"
#include "sandbox/packages/simulated_android.h"
#include "sandbox/packages/simulated_packages.h"
#include "sdk/core/debug_log.h"
#include "sdk/core/project_config.h"

namespace Mirel::Desktop {

namespace {

void WriteDebugLog(MirelSDK::LogLevel level, std::string_view text) {
    fmt::print(stderr, "[{}] {}\n", EnumName(level), text);
}

// A warning says what a game programmer must hear of, such as a game that never ends its loading, so it is written
// without --verbose too.
void WriteWarnings(MirelSDK::LogLevel level, std::string_view text) {
    if (level != MirelSDK::LogLevel::Debug) WriteDebugLog(level, text);
}

// A desktop cannot be turned by hand, so the screen stands the way that the app last asked for.
void TurnAsRequested(Screen& screen) {
    const bool landscape = screen.orientation == ScreenOrientation::LandscapeLeft ||
                           screen.orientation == ScreenOrientation::LandscapeRight;
    if (landscape ? screen.width < screen.height : screen.width > screen.height)
        screen.Resize(screen.height, screen.width);
}

}  // namespace

Host::Host(const Options& options) : _engine({options.appFolder, options.dataFolder, std::make_shared<SystemClock>()}) {
    if (!options.scriptFile.empty()) {
        _script.emplace(options.scriptFile, ReadFile(options.scriptFile),
                        Callback<const std::string&>(this, &Host::TakeShot));
    }
    MirelSDK::ProjectConfig::Instance();  // A folder that holds no app is refused here, and not in every frame.
    ProvideWorld(options);

    Screen& screen = Screen::Current();
    screen.Resize(options.width, options.height);
    if (!options.headless) _window.emplace(Device::Current().Facts().productName, screen.Size());
    DrawList::Current();
    App::Launch();
}

void Host::Run(const volatile std::sig_atomic_t& stop) {
    using Time = std::chrono::steady_clock;
    const ScopeExit quit([this] { _engine.NotifyQuit(); });
    for (auto due = Time::now(); !stop && !_engine.QuitRequested();) {
        RunFrame();
        // A late frame is not made up for.
        due =
            std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / _engine.TargetFrameRate(), Time::now());
        std::this_thread::sleep_until(due);
    }
}

void Host::ProvideWorld(const Options& options) {
    _engine.Provide<MirelSDK::DebugLog>(
        std::make_shared<MirelSDK::DebugLog>(options.verbose ? &WriteDebugLog : &WriteWarnings));
    const auto android = std::make_shared<Sandbox::SimulatedAndroid>();
    _engine.Provide<JavaBridge>(android);
    _engine.Provide<Device>(
        std::make_shared<DesktopDevice>(options.dataFolder, android->versionName, options.headless));
    _engine.Provide<HttpsClient>(MakeCurlClient(options.caFile));
    Sandbox::ProvideSimulatedPackages(_engine);
    _engine.Provide<TextMeasurer>(_typesetter);
    if (!options.headless) _engine.Provide<AudioOutput>(_speaker);
}

void Host::RunFrame() {
    if (_window) {
        _window->PassOnEvents();
        _speaker->SetSuspended(_window->IsMinimised());
        if (_window->IsMinimised()) return;
    }
    Screen& screen = Screen::Current();
    TurnAsRequested(screen);
    _engine.Step();
    if (_window) _window->Show(DrawList::Current().Items(), screen.Size(), _painter);
    if (_script) _script->Advance();
}

void Host::TakeShot(const std::string& file) {
    _painter.SavePng(DrawList::Current().Items(), Screen::Current().Size(), file);
}

}  // namespace Mirel::Desktop
