/*
 * Collects posted actions in a dictionary guarded by a mutex and runs them from a `UtilsTimer`
 * tick. `DebounceRun` replaces the entry of its key, delay included, so a new post starts the wait
 * again; `Update` counts the delays down and takes out what is due.
 */
#include "sdk/core/utils_main_thread_runner.h"

#include <exception>

#include "sdk/core/utils_timer.h"

namespace MirelSDK {

namespace {

constexpr float TickSeconds = 0.1f;
constexpr float MilliToSec = 0.001f;

}  // namespace

void UtilsMainThreadRunner::InitFirst() {
    UtilsTimer::Instance().AddDelegate({this, &UtilsMainThreadRunner::Update}, TickSeconds);
}

void UtilsMainThreadRunner::DebounceRun(std::string key, int32_t delayTimeInMs, Action action) {
    if (!action || key.empty()) return;
    // Found through a hold, never through a reference kept from earlier: the run may end between two posts.
    const HeldEngine engine;
    auto* runner = engine.Find<UtilsMainThreadRunner>();
    if (!runner) throw StateError("No app is running with a main-thread runner");
    // 250 ms becomes 0.25 s, which ticks of 0.1 s bring to 0.15, 0.05 and -0.05: due at the third.
    Task task{static_cast<float>(delayTimeInMs) * MilliToSec, std::move(action)};
    const std::scoped_lock lock(runner->_mutex);
    std::swap(runner->_taskDict[std::move(key)], task);  // The action that this replaces is freed after the lock.
}

void UtilsMainThreadRunner::Update(float delta) {
    // Run only after the lock is released, since an action may call `DebounceRun`, which takes the
    // same non-recursive mutex.
    std::vector<Action> due;
    {
        const std::scoped_lock lock(_mutex);
        for (auto& [key, task] : _taskDict) {
            task.DelayTimeInSeconds -= delta;
            if (task.DelayTimeInSeconds <= 0) due.push_back(std::exchange(task.TaskAction, nullptr));
        }
        std::erase_if(_taskDict, [](const auto& entry) { return !entry.second.TaskAction; });
    }

    std::exception_ptr firstError;
    for (const Action& action : due) {
        try {
            action();
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace MirelSDK
