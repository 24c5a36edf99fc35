#pragma once

#include <csignal>
#include <memory>
#include <optional>

#include "desktop/options.h"
#include "desktop/script.h"
#include "desktop/speaker.h"
#include "desktop/window.h"
#include "platform/engine/engine.h"

namespace Mirel::Desktop {

/// One run of an app on this machine, with a real clock and network and simulated outside packages.
class Host {
public:
    /// Launches the app. Throws for a folder, script or display that cannot be used.
    explicit Host(const Options& options);

    /// Runs frames until the app, the script or the window asks to quit, or `stop` is set. The app hears that it is
    /// quitting also when a failed step of the script is thrown.
    void Run(const volatile std::sig_atomic_t& stop);

private:
    void ProvideWorld(const Options& options);
    void RunFrame();
    void TakeShot(const std::string& file);

    std::shared_ptr<Typesetter> _typesetter = std::make_shared<Typesetter>();
    std::shared_ptr<Speaker> _speaker = std::make_shared<Speaker>();
    Painter _painter{*_typesetter};
    std::optional<Window> _window;
    std::optional<Script> _script;
    Engine _engine;  // Last, so that the app is gone before what it draws and sounds with.
};

}  // namespace Mirel::Desktop
