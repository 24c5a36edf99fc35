#include "framework/loading/loader_base.h"

#include <algorithm>

#include "framework/dialogs/ui_notice_panel.h"
#include "framework/locale/locale_manager.h"
#include "platform/engine/engine.h"

namespace Mirel::Framework {

void LoaderBase::StartLoading(Component& host) {
    state = LoaderState::Loading;
    host.StartRoutine(Run(shared_from_this()));
}

// The parameter keeps the loader alive for as long as its routine is. A routine that ended half-way would leave the
// loading panel up for good.
Routine LoaderBase::Run(std::shared_ptr<LoaderBase> loader) {
    try {
        co_await loader->LoadingCoroutine();
    } catch (...) {
        LogError(DescribeCurrentException());
        ShowFailure();
    }
}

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

void LoaderBase::ShowFailure() {
    UINoticePanel::Open({.title = LoadingText("common_notice"),
                         .desc = LoadingText("game_loadFailed"),
                         .closeEnable = false,
                         .okCb = [] { Engine::Current().RequestQuit(); },
                         .okText = LoadingText("common_quit"),
                         .okClose = false,
                         .loadingWaits = true});
}

}  // namespace Mirel::Framework
