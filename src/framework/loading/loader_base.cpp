#include "framework/loading/loader_base.h"

#include <algorithm>

namespace Mirel::Framework {

void LoaderBase::StartLoading(Component& host) {
    state = LoaderState::Loading;
    host.StartRoutine(Run(shared_from_this()));
}

// The parameter keeps the loader alive for as long as its routine is.
Routine LoaderBase::Run(std::shared_ptr<LoaderBase> loader) { co_await loader->LoadingCoroutine(); }

void LoaderBase::FinishLoading() {
    innerProgress = 1;
    state = LoaderState::Finish;
}

float LoaderBase::loadedWeight() const { return totalWeight * std::min(innerProgress, 1.0f); }

NextFrame LoaderBase::Advance(float progress) {
    innerProgress += progress;
    return {};
}

Routine LoaderBase::FillAndFinish() {
    while (innerProgress < 1) co_await Advance(0.2f);
    FinishLoading();
}

}  // namespace Mirel::Framework
