/*
 * Builds the lists of loaders for a launch and for a restart and hands them to LoadingManager. A
 * restart dispatches the release message, loads the restart scene, and starts its loaders only in
 * that scene's callback, after `cb`.
 */
#include "framework/loading/utils_loading.h"

#include "framework/loading/loader_game.h"
#include "framework/loading/loader_init.h"
#include "framework/loading/loader_login.h"
#include "framework/loading/loader_resource.h"
#include "framework/loading/loading_manager.h"
#include "platform/base/scope_exit.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/utils_log.h"

namespace Mirel::Framework {

using std::make_shared;

namespace {

struct RestartState {
    bool underWay = false;
};

bool& Restarting() { return Engine::Current().State<RestartState>().underWay; }

void Load(LoadingManager::Loaders loaders) { LoadingManager::Instance().Init(nullptr, nullptr, std::move(loaders)); }

}  // namespace

void UtilsLoading::Start() {
    Load({make_shared<LoaderInit>(20), make_shared<LoaderLogin>(20), make_shared<LoaderResource>(40),
          make_shared<LoaderGame>(20)});
}

void UtilsLoading::Restart(bool reLogin, Action cb) {
    // The exchange sets the flag and tells whether it was set before. It comes second, so a call
    // refused because of loading leaves the flag alone.
    if (LoadingManager::Instance().IsLoading() || std::exchange(Restarting(), true)) return;
    // Saving is paused until the restart is through, so the game's failure to clean up must not stop it.
    Guarded([] { MessageDispatch::Instance().Dispatch(MessageCoreType::ReleaseResoure); });

    ResourceHub::LoadSceneASync(RestartScene, [reLogin, cb = std::move(cb)](bool loaded) {
        // Clears the flag on every way out of the callback, a failed scene load included;
        // otherwise all later restarts would be ignored.
        const ScopeExit done([] { Restarting() = false; });
        if (!loaded) return UtilsLog::E("{0} Load Fail", RestartScene);
        if (cb) Guarded(cb);
        if (reLogin) {
            Load({make_shared<LoaderLogin>(50), make_shared<LoaderGame>(50)});
        } else {
            Load({make_shared<LoaderGame>(100)});
        }
    });
}

}  // namespace Mirel::Framework
