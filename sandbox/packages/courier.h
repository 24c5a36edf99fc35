#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/base/delegate.h"

namespace Mirel::Sandbox {

/// Carries the simulated packages' calls to the runtime, in order: on the main thread or, as real packages may, on a
/// thread of its own. Main thread only.
class Courier {
public:
    /// Later calls are made on the other thread.
    void UseThread();

    void Deliver(Platform::Action call);

    /// Returns when every call so far has been made.
    void WaitUntilIdle();

private:
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Platform::Action> _calls;  // The first stays here while it runs.
    std::jthread _thread;
};

}  // namespace Mirel::Sandbox
