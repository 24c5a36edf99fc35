#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/base/delegate.h"
#include "platform/packages/parameters.h"

namespace Mirel::Platform {
class Engine;
}

namespace Mirel::Sandbox {

class Courier;

/// The base of the stand-ins for outside packages. One lives for one run, and must be provided to that run's engine.
///
/// Its state belongs to the main thread. Only the callbacks travel, with copies of their arguments.
class SimulatedPackage {
public:
    /// `name` is how the analytics file calls the package.
    SimulatedPackage(std::string name, Platform::Engine& engine, std::shared_ptr<Courier> courier);

    bool failing = false;  ///< Requests made while this is set end in the package's own kind of failure.
    bool silent = false;   ///< Requests made while this is set are never answered.

protected:
    Platform::Engine& GetEngine() const { return _engine; }

    /// Runs `work` on the main thread at the start of the next frame, if the run lasts that long.
    void Later(Platform::Action work) const;

    /// Calls back now, on the courier's thread. An empty callback is skipped.
    template <class... Args>
    void CallBack(Platform::Callback<Args...> callback, std::decay_t<Args>... args) const {
        if (callback) Deliver([callback, args...] { callback(args...); });
    }

    /// Calls back later.
    template <class... Args>
    void Answer(Platform::Callback<Args...> callback, std::decay_t<Args>... args) const {
        Later([this, callback, args...] { CallBack(callback, args...); });
    }

    /// Appends one line to "analytics.jsonl" in the data folder:
    ///
    ///     {"package":"Firebase","call":"event","name":"loading_end","parameters":{}}
    void Record(std::string_view call, std::string_view name, const Platform::Parameters& parameters = {}) const;

private:
    void Deliver(Platform::Action call) const;

    std::string _name;
    Platform::Engine& _engine;
    std::shared_ptr<Courier> _courier;
};

inline constexpr std::string_view AnalyticsFile = "analytics.jsonl";

}  // namespace Mirel::Sandbox
