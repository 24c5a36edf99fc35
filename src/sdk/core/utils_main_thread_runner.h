#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "sdk/core/singleton.h"

namespace MirelSDK {

/// Brings work from any thread to the main thread, and collapses bursts of it. The runner of a run starts at the first
/// read of `Instance`, which must be on the main thread.
class UtilsMainThreadRunner final : public Singleton<UtilsMainThreadRunner> {
public:
    /// Runs the last action posted under `key` once the key has been quiet for the delay, on the main thread of the app
    /// that is running now. Any thread. Throws `StateError` when no app runs, or when its runner has not started; the
    /// action is then dropped. A null action or an empty key does nothing.
    static void DebounceRun(std::string key, int32_t delayTimeInMs, Action action);

    /// The tick, every 0.1 s of scaled time. All due actions run; then the first error among them is thrown.
    void Update(float delta);

private:
    struct Task {
        float DelayTimeInSeconds = 0;
        Action TaskAction;
    };

    void InitFirst() override;

    std::mutex _mutex;
    std::map<std::string, Task> _taskDict;
};

}  // namespace MirelSDK
