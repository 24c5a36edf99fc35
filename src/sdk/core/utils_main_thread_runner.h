#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "sdk/core/singleton.h"

namespace MirelSDK {

/// Brings work from any thread to the main thread, and collapses bursts of it. `Instance` must first be read on the
/// main thread.
class UtilsMainThreadRunner final : public Singleton<UtilsMainThreadRunner> {
public:
    /// Runs the last action posted under `key` once the key has been quiet for the delay. Any thread.
    void DebounceRun(std::string key, int32_t delayTimeInMs, Action action);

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
