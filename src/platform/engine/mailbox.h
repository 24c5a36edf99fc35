#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/delegate.h"

namespace Mirel::Platform {

/// The way from any thread to the main thread. Take it from `Engine::MainThread()`; it may outlive its engine, and
/// what is posted then is dropped.
class Mailbox {
public:
    /// `action` runs at the start of the next frame, after those posted before it.
    void Post(Action action);

private:
    friend class Engine;

    std::vector<Action> TakeAll();
    void Close();

    std::mutex _mutex;
    std::vector<Action> _posted;
    bool _closed = false;
};

}  // namespace Mirel::Platform
