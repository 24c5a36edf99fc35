#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/engine/engine.h"
#include "sandbox/packages/simulated_packages.h"
#include "tests/support/folders.h"
#include "tests/support/manual_clock.h"
#include "tests/support/test_device.h"

namespace Mirel::Sandbox {
class SimulatedAndroid;
}

namespace Mirel::Testing {

class TestNetwork;

/// The secrets in the configuration record that every `TestApp` starts with.
inline constexpr std::string_view TestApiSecret = "test-api-secret";
inline constexpr std::string_view TestEncryptKey = "0123456789abcdef";

/// Downloadable assets: the bytes of each by its path.
using ContentFiles = std::map<std::string, std::string>;

/// The app installed on one device: it can be launched, stepped on a manual clock, killed and launched again.
///
/// Its built-in resources are the project's own plus a configuration record. A launch gives an engine with an empty
/// scene. An error in the engine's log fails the test unless the test takes it.
class TestApp {
public:
    enum class Start { Launched, Stopped };
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit TestApp(Start start = Start::Launched);
    ~TestApp();

    void Launch();
    /// Ends the run with no warning: what was not written by now is lost.
    void Kill();
    void Relaunch();
    bool IsRunning() const { return _engine != nullptr; }

    /// The running engine, which this makes the current one.
    Platform::Engine& GetEngine();

    /// Moves the clock on and runs one frame.
    void Step(double seconds = FrameSeconds);
    void StepFrames(int count);
    void RunFor(double seconds, double frameSeconds = FrameSeconds);
    /// Steps until `done` holds, and answers false if it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const Platform::Delegate<bool()>& done, double seconds = 30);

    std::filesystem::path AppFolder() const { return _folder.Path() / "app"; }
    std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }
    /// Adds or replaces a built-in resource. `file` has its extension.
    void WriteResource(std::string_view file, std::string_view contents) const;
    /// Replaces the service configuration, which starts as the project's own.
    void WriteServiceConfig(std::string_view json) const;

    /// Adds or replaces assets in the content on the device, as a finished update would, whether or not the app runs:
    ///
    ///     app.InstallContent({{"Assets/Res/Lamp.template", R"({"name": "Lamp"})"}});
    void InstallContent(const ContentFiles& files);

    /// Puts a release with just these assets in `ContentFolder`, newer than any before, for the app to download.
    /// Answers the folder of its files.
    std::filesystem::path PublishContent(const ContentFiles& files);
    /// What is served at the resource base URL.
    std::filesystem::path ContentFolder() const { return _folder.Path() / "content"; }
    /// The private key of this app's content.
    const std::string& ContentKey();

    /// What the engine has logged since the last call.
    std::vector<std::string> TakeErrors();

    /// Raised at each launch, before anything runs: the place to provide or replace a piece of the outside world.
    Platform::Signal<Platform::Engine&> onLaunch;

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<TestDevice> device = std::make_shared<TestDevice>();
    std::shared_ptr<Sandbox::SimulatedAndroid> android;
    /// It leads to a game server of this app's own, which also serves `ContentFolder`.
    std::shared_ptr<TestNetwork> network;
    /// The outside packages of the running launch; empty while the app is stopped.
    Sandbox::SimulatedPackages packages;

private:
    TemporaryFolder _folder;
    std::string _contentKey;
    uint64_t _contentVersion = 0;
    ContentFiles _installedContent;
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    std::unique_ptr<Platform::Engine> _engine;
};

}  // namespace Mirel::Testing
