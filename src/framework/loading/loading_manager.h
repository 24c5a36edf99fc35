#pragma once

#include <memory>
#include <vector>

#include "framework/loading/loader_base.h"
#include "sdk/core/singleton_mono.h"
#include "sdk/events/events.h"

namespace Mirel::Framework {

class UILoading;

/// Runs a list of loaders one after the other behind the loading panel, and reports their progress in every frame.
class LoadingManager final : public SingletonMono<LoadingManager> {
public:
    using Loaders = std::vector<std::shared_ptr<LoaderBase>>;

    /// Starts a list, in place of any that is running. Both callbacks may be empty.
    void Init(Callback<float> onUpdate, Action onCompleted, Loaders loaders);

    /// True from the manager's creation, and from every `Init`, until the loading panel closes.
    bool IsLoading() const { return currentLoaderIndex >= 0; }

    /// Whether the running list has started the game, which has then read the save.
    bool HasStartedGame() const { return _gameStarted; }
    void MarkGameStarted() { _gameStarted = true; }

    /// For a save that was replaced under the started game: saving stays paused past the end of this list, and
    /// `restart` is called then.
    void RestartAfterLoading(Action restart) { _restart = std::move(restart); }

    bool isLoading = false;          ///< From a list's first step until "loading_end" has been sent.
    bool loadGameCompleted = false;  ///< The game sets this when its own start is done.

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine RunLoaders();
    Routine OnCompleted();
    void OnUpdate(float progress, const std::string& text);
    void Release();
    std::shared_ptr<LoaderBase> getCurrentLoader() const;
    float GetLoadingProgress() const;

    void OnSignIn(const EventSignIn& /*event*/) { _signedInElsewhere = false; }
    void OnSignInOtherDevice(const EventSignInOtherDevice& /*event*/) { _signedInElsewhere = true; }

    Callback<float> _onUpdate;
    Action _onCompleted;
    Loaders _loaders;
    int currentLoaderIndex = 0;
    std::shared_ptr<UILoading> _UILoading;
    Action _restart;
    bool _gameStarted = false;
    bool _signedInElsewhere = false;
};

}  // namespace Mirel::Framework
