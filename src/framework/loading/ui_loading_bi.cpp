/*
 * Keeps one loading tracker in the engine's state and turns each accepted step into a "loading"
 * event. Create must run before Instance and ends the previous tracker first. A pause or resume
 * message goes back through SetStep with the last step, until Release makes the tracker refuse
 * further ones with a logged error.
 */
#include "framework/loading/ui_loading_bi.h"

#include "framework/analytics/bi.h"
#include "platform/base/numbers.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/utils_log.h"

namespace Mirel::Framework {

namespace {

struct CurrentLoadingBI {
    std::shared_ptr<UILoadingBI> instance;
};

std::shared_ptr<UILoadingBI>& Current() { return Engine::Current().State<CurrentLoadingBI>().instance; }

}  // namespace

UILoadingBI::UILoadingBI() : _startTime(Engine::Current().RealTime()) {}

void UILoadingBI::Create() {
    // The old tracker is registered by raw pointer, so its listener has to go before reset can
    // destroy it.
    if (Current()) Current()->Release();
    Current().reset(new UILoadingBI);
    MessageDispatch::Instance().AddEventListener<bool>(MessageCoreType::Application_Pause,
                                                       {Current().get(), &UILoadingBI::Application_Pause});
}

std::shared_ptr<UILoadingBI> UILoadingBI::Instance() {
    if (!Current()) throw StateError("No loading has been started");
    return Current();
}

void UILoadingBI::SetStep(LoadingStep step) {
    if (!_valid) return UtilsLog::E("UILoadingBI SetStep() called with invalid state");
    _loadingStep = step;
    BI::TrackEvent(
        "loading",
        {{"step_id", static_cast<int>(step)}, {"is_return", _pause ? 1 : 2}, {"loading_time", LoadingTime()}});
    if (step == LoadingStep::StartGame) Release();
}

void UILoadingBI::Application_Pause(bool pause) {
    _pause = pause;
    SetStep(_loadingStep);
}

// Real time counts in seconds: created at 10 and asked at 12.5, it answers 2500.
int UILoadingBI::LoadingTime() const { return ToInteger<int>((Engine::Current().RealTime() - _startTime) * 1000); }

void UILoadingBI::Release() {
    _valid = false;
    MessageDispatch::Instance().RemoveEventListener<bool>(MessageCoreType::Application_Pause,
                                                          {this, &UILoadingBI::Application_Pause});
}

}  // namespace Mirel::Framework
