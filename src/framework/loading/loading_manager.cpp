#include "framework/loading/loading_manager.h"

#include "framework/loading/ui_loading.h"
#include "framework/loading/ui_loading_bi.h"
#include "framework/ui/ui_manager.h"
#include "platform/base/numbers.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/services/service_hub.h"

namespace Mirel::Framework {

void LoadingManager::OnCreate() {
    UtilsEvent::Subscribe<EventSignIn>({this, &LoadingManager::OnSignIn});
    UtilsEvent::Subscribe<EventSignInOtherDevice>({this, &LoadingManager::OnSignInOtherDevice});
}

void LoadingManager::OnDestroy() {
    UtilsEvent::Unsubscribe<EventSignIn>({this, &LoadingManager::OnSignIn});
    UtilsEvent::Unsubscribe<EventSignInOtherDevice>({this, &LoadingManager::OnSignInOtherDevice});
}

void LoadingManager::Init(Callback<float> onUpdate, Action onCompleted, Loaders loaders) {
    StopAllRoutines();
    _onUpdate = std::move(onUpdate);
    _onCompleted = std::move(onCompleted);
    _loaders = std::move(loaders);
    std::erase(_loaders, nullptr);
    _gameStarted = false;
    _restart = nullptr;
    UILoadingBI::Create();
    _UILoading = UIManager::Instance().Open<UILoading>(UIOperation::Auto);
    currentLoaderIndex = 0;
    StartRoutine(RunLoaders());
}

Routine LoadingManager::RunLoaders() {
    isLoading = true;
    if (!getCurrentLoader()) co_await NextFrame();
    for (; const auto loader = getCurrentLoader(); ++currentLoaderIndex) {
        loader->StartLoading(*this);
        do {
            co_await NextFrame();
            OnUpdate(GetLoadingProgress(), loader->GetLoadingText());
        } while (!loader->IsFinish());
    }
    co_await OnCompleted();

    ServiceHub::Instance().TrackEventMarket("loading_end");
    isLoading = false;
    co_await NextFrame();
    Release();
}

Routine LoadingManager::OnCompleted() {
    // A game that has read a save which is gone, or whose account is played elsewhere, must not be saved.
    if (!_restart && !_signedInElsewhere) Profile::ProfileHub::Instance().IsWaitRestart = false;
    co_await NextFrame();
    if (_onCompleted) _onCompleted();
}

void LoadingManager::OnUpdate(float progress, const std::string& text) {
    MessageDispatch::Instance().Dispatch(MessageCoreType::VersionCheckProgress, progress);
    if (const auto panel = _UILoading) panel->OnUpdate(progress, text);
    if (_onUpdate) _onUpdate(progress);
}

void LoadingManager::Release() {
    currentLoaderIndex = -1;
    _UILoading = nullptr;
    _onUpdate = nullptr;
    _onCompleted = nullptr;
    _loaders.clear();
    _gameStarted = false;
    UIManager::Instance().Close<UILoading>(UIOperation::Auto);
    CallOnce(_restart);
}

std::shared_ptr<LoaderBase> LoadingManager::getCurrentLoader() const {
    return currentLoaderIndex >= 0 && currentLoaderIndex < std::ssize(_loaders) ? _loaders[currentLoaderIndex]
                                                                                : nullptr;
}

float LoadingManager::GetLoadingProgress() const {
    float loaded = 0;
    float total = 0;
    for (const auto& loader : _loaders) {
        loaded += loader->loadedWeight();
        total += loader->totalWeight;
    }
    return DivideOr(loaded, total);
}

}  // namespace Mirel::Framework
