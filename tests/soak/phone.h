#pragma once

#include <memory>
#include <string>

#include "tests/support/test_disk.h"

namespace Mirel::Soak {

/// One of the player's devices, with the whole app on it.
class Phone {
public:
    static constexpr double FrameSeconds = 0.1;

    explicit Phone(std::string phoneName);

    /// Kills a run in progress first.
    void Launch();
    void Kill();
    /// Sends the app to the background, where it gets no frames, or brings it back.
    void SetPaused(bool paused);

    bool IsInFront() const { return app.IsRunning() && !_paused; }
    /// Whether the app runs and has read its save. Makes its engine the current one.
    bool HasProfile();

    /// Lets a frame's time pass, and runs the frame if the app is in front.
    void Step();
    /// Taps the object if a finger can reach it now, which takes two frames, and answers whether it could.
    bool TryTap(std::string_view path);
    bool CanTap(std::string_view path);

    const std::string name;
    Testing::TestApp app{Testing::TestApp::Start::Stopped};
    const std::shared_ptr<Testing::TestDisk> disk = Testing::TestDisk::InstallIn(app);

    Platform::Signal<> onLaunched;
    Platform::Signal<> onFrame;  ///< After each.
    Platform::Signal<> onPaused;
    Platform::Signal<std::string_view> onLog;  ///< Each line of the debug log.

private:
    bool _paused = false;
};

}  // namespace Mirel::Soak
