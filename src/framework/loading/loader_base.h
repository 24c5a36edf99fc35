#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

enum class LoaderState { Ready, Loading, Finish };

/// One weighted step of loading, which does its work as a routine. It is kept in a `shared_ptr` and used once.
///
/// A loader passes over a failing step that the game can be played without. Whatever else its routine throws is logged,
/// and the player is told that the game could not be started: the loader never finishes then.
class LoaderBase : public std::enable_shared_from_this<LoaderBase> {
public:
    explicit LoaderBase(float weight) : totalWeight(weight) {}
    virtual ~LoaderBase() = default;

    /// Starts the routine on `host`. Its first step runs before this returns.
    void StartLoading(Component& host);
    void FinishLoading();

    bool IsReady() const { return state == LoaderState::Ready; }
    bool IsLoading() const { return state == LoaderState::Loading; }
    bool IsFinish() const { return state == LoaderState::Finish; }

    /// How much of its weight is done.
    float loadedWeight() const;

    /// What the loading panel shows before the percentage.
    virtual std::string GetLoadingText() const { return ""; }

    const float totalWeight;

protected:
    /// Counts `innerProgress` up, and ends with `FinishLoading`.
    virtual Routine LoadingCoroutine() = 0;

    /// Counts a step as done. Await the result to give the next step a frame of its own.
    [[nodiscard]] NextFrame Advance(float progress);

    /// Runs the bar up to the end over the next few frames, so that it does not jump, and finishes.
    Routine FillAndFinish();

    /// The notice that the game could not be started, which lets the player quit.
    static void ShowFailure();

    float innerProgress = 0;  ///< Anything above 1 counts as 1.
    LoaderState state = LoaderState::Ready;

private:
    static Routine Run(std::shared_ptr<LoaderBase> loader);
};

}  // namespace Mirel::Framework
