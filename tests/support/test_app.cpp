/*
 * Builds an installation in a temporary folder and runs engines on it, one at a time. The
 * constructor writes the resources and creates the simulated outside world; each Launch wires
 * these into a new Engine, and Step moves the clock and runs a frame. The folders, clock, device,
 * network and error list belong to the TestApp, so they outlast Kill, which drops the engine and
 * its packages.
 */
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include "app/launch.h"
#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/device/preferences.h"
#include "sandbox/packages/courier.h"
#include "sandbox/packages/simulated_android.h"
#include "tests/support/fixed_advance_measurer.h"
#include "tests/support/test_network.h"

namespace Mirel::Testing {

using namespace Platform;

TestApp::TestApp(Start start) {
    std::filesystem::create_directories(AppFolder());
    std::filesystem::create_directories(DataFolder());
    if (const auto resources = SourceFolder() / "assets/resources"; std::filesystem::exists(resources)) {
        std::filesystem::copy(resources, AppFolder() / "resources", std::filesystem::copy_options::recursive);
    }
    WriteResource("Config/ProjectConfig.json", Format(R"({
        "version": "DEBUG", "appIdAndroid": "test.mirel", "apiSecretDebug": "{0}", "EncryptKey": "{1}",
        "apiUrlDebug": "https://game.test", "resUrlDebug": "https://game.test/content/",
        "UpdateURL": "https://store.test/mirel"
    })",
                                                      TestApiSecret, TestEncryptKey));
    WriteServiceConfig(ReadFile(SourceFolder() / "assets/config/ServiceConfig.json"));
    android = std::make_shared<Sandbox::SimulatedAndroid>();
    // The server shares the engine's manual clock, so stepping the app moves the server's time
    // too.
    network = std::make_shared<TestNetwork>(std::make_shared<Sandbox::GameServer>(
        Sandbox::ServerSettings{.apiSecret = std::string(TestApiSecret), .contentFolder = ContentFolder()}, clock));
    if (start == Start::Launched) Launch();
}

TestApp::~TestApp() {
    // Killed first, so that errors logged while the engine shuts down are still collected below.
    Kill();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "The engine logged an error: " << error;
}

void TestApp::Launch() {
    if (_engine) throw StateError("The app is already running");
    // The lock keeps an append from another thread apart from the swap in TakeErrors.
    const auto keepError = [this](std::string_view text) {
        const std::scoped_lock lock(_errorsMutex);
        _errors.emplace_back(text);
    };
    _engine = std::make_unique<Engine>(EngineSetup{AppFolder(), DataFolder(), clock, keepError});
    _engine->Provide<Device>(device);
    _engine->Provide<TextMeasurer>(std::make_shared<FixedAdvanceMeasurer>());
    _engine->Provide<JavaBridge>(android);
    _engine->Provide<HttpsClient>(network);
    packages = Sandbox::ProvideSimulatedPackages(*_engine);
    App::RegisterComponents();
    onLaunch(*_engine);
}

void TestApp::Kill() {
    // Let go before the engine they were made for is destroyed.
    packages = {};
    _engine.reset();
}

void TestApp::Relaunch() {
    Kill();
    Launch();
}

Engine& TestApp::GetEngine() {
    if (!_engine) throw StateError("The app is not running");
    _engine->MakeCurrent();
    return *_engine;
}

void TestApp::Step(double seconds) {
    clock->Advance(seconds);
    GetEngine().Step();
    // What a kill leaves behind must not depend on how fast the other threads happened to be.
    packages.courier->WaitUntilIdle();
    if (auto* preferences = _engine->Find<Preferences>()) preferences->WaitForWriter();
}

void TestApp::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Step();
}

void TestApp::RunFor(double seconds, double frameSeconds) {
    // Rounded, not truncated, so a division that lands just below a whole number loses no frame:
    // 0.5 s at 1/60 gives 30 steps. A time under half a frame gives none.
    for (auto frames = std::lround(seconds / frameSeconds); frames > 0; --frames) Step(frameSeconds);
}

bool TestApp::RunUntil(const Delegate<bool()>& done, double seconds) {
    // Called for its effects: it throws when the app is stopped, even if `done` would hold, and
    // makes this engine current before `done` looks at it.
    GetEngine();
    // `done` is asked before the first step and again after the last; the default of 30 s allows
    // 1800 steps.
    for (auto frames = std::lround(seconds / FrameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void TestApp::WriteResource(std::string_view file, std::string_view contents) const {
    WriteFile(AppFolder() / "resources" / file, contents);
}

void TestApp::WriteServiceConfig(std::string_view json) const {
    WriteResource("Config/ServiceConfig.txt", ToBase64(AesEcb(TestEncryptKey).Encrypt(json)));
}

std::vector<std::string> TestApp::TakeErrors() {
    const std::scoped_lock lock(_errorsMutex);
    return std::exchange(_errors, {});
}

}  // namespace Mirel::Testing
