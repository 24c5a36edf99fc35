/*
 * Makes calls in the order they are delivered: at once in the caller until UseThread has started
 * the thread, and through a queue from then on.
 */
#include "sandbox/packages/courier.h"

namespace Mirel::Sandbox {

void Courier::UseThread() {
    if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void Courier::Deliver(Platform::Action call) {
    if (!_thread.joinable()) return call();
    const std::scoped_lock lock(_mutex);
    _calls.push_back(std::move(call));
    _changed.notify_all();
}

void Courier::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _calls.empty(); });
}

void Courier::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_calls.empty(); })) {
        const Platform::Action call = _calls.front();
        // Unlocked so that Deliver need not wait for the call. The entry stays queued until the
        // call returns, which keeps WaitUntilIdle waiting.
        lock.unlock();
        call();
        lock.lock();
        _calls.pop_front();
        _changed.notify_all();
    }
}

}  // namespace Mirel::Sandbox
