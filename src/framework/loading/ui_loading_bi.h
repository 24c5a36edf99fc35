#pragma once

#include <memory>

#include "sdk/core/prelude.h"

namespace Mirel::Framework {

enum class LoadingStep { StartUp = 1, Login, HotUpdateStart, HotUpdateEnd, StartGame };

/// Reports the steps of one loading as the analytics event "loading", and repeats the last at every pause and resume,
/// which shows where players give up.
class UILoadingBI : public std::enable_shared_from_this<UILoadingBI> {
public:
    /// Starts the clock of a new one, which becomes `Instance`.
    static void Create();
    /// Throws `StateError` before the first loading.
    static std::shared_ptr<UILoadingBI> Instance();

    /// `StartGame` is the last: it releases this object.
    void SetStep(LoadingStep step);
    void Application_Pause(bool pause);

    /// Whole milliseconds since its creation.
    int LoadingTime() const;

    void Release();

private:
    UILoadingBI();

    LoadingStep _loadingStep = LoadingStep::StartUp;
    bool _pause = false;
    float _startTime;
    bool _valid = true;
};

}  // namespace Mirel::Framework
