/*
 * Wraps a test app as a device that can be launched, paused, killed and stepped, and tells its
 * listeners about each of these frames and changes. Whatever reads the hubs first makes this
 * phone's engine the current one, since several phones can share the process.
 */
#include "tests/soak/phone.h"

#include "sdk/core/debug_log.h"
#include "sdk/profile/profile_hub.h"
#include "tests/support/sample_game.h"
#include "tests/support/test_pointer.h"

namespace Mirel::Soak {

using namespace Platform;

Phone::Phone(std::string phoneName) : name(std::move(phoneName)) {
    app.onLaunch.Add([this](Engine& engine) {
        using namespace MirelSDK;
        engine.Provide<DebugLog>(std::make_shared<DebugLog>([this](LogLevel, std::string_view line) { onLog(line); }));
    });
}

void Phone::Launch() {
    _paused = false;
    Testing::StartApp(app);
    onLaunched();
}

void Phone::Kill() { app.Kill(); }

void Phone::SetPaused(bool paused) {
    // A stopped app keeps its flag unchanged, and repeating the present state does nothing.
    if (!app.IsRunning() || std::exchange(_paused, paused) == paused) return;
    app.GetEngine().NotifyPause(paused);
    // Listeners are told after the engine has handled the pause, so they see its outcome.
    if (paused) onPaused();
}

bool Phone::HasProfile() {
    if (!app.IsRunning()) return false;
    app.GetEngine();
    return MirelSDK::Profile::ProfileHub::Instance().Initialized();
}

void Phone::Step() {
    // Behind another app or switched off, the phone runs no frame, but its clock still moves by
    // 0.1 s.
    if (!IsInFront()) return app.clock->Advance(FrameSeconds);
    app.Step(FrameSeconds);
    onFrame();
    // Comes after `onFrame` so that listeners still see the last frame before the app is gone.
    if (app.GetEngine().QuitRequested()) Kill();
}

bool Phone::CanTap(std::string_view path) {
    if (!IsInFront()) return false;
    app.GetEngine();
    return Testing::CanHit(path);
}

bool Phone::TryTap(std::string_view path) {
    if (!CanTap(path)) return false;
    Testing::Finger finger(app);
    finger.Press(path);
    // Press and release run their frames without `Step`, so listeners are told by hand.
    onFrame();
    finger.Release();
    onFrame();
    return true;
}

}  // namespace Mirel::Soak
