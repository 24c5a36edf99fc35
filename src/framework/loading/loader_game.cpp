#include "framework/loading/loader_game.h"

#include "framework/loading/hot_update_load.h"
#include "framework/loading/loading_manager.h"
#include "framework/loading/ui_loading_bi.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/utils_log.h"

namespace Mirel::Framework {

namespace {

// Longer than any game's start takes, so that one which has forgotten to say it has started hears of it.
constexpr float PatienceSeconds = 10;

void RunGame() {
    const std::shared_ptr<Assembly> game = HotUpdateLoad::HotUpdateAss();
    if (!game) throw StateError("The game cannot be started: its assembly is not loaded");
    const Assembly::Type* tool = game->GetType("GameTool");
    const auto run = tool ? tool->GetMethod("Run") : nullptr;
    if (!run) throw DataError("The game cannot be started: its assembly has no GameTool.Run");

    MessageDispatch::Instance().Dispatch(MessageCoreType::VersionCheckMsgInfo, "开始游戏");
    LoadingManager::Instance().loadGameCompleted = false;
    LoadingManager::Instance().MarkGameStarted();
    try {
        run(*game);
    } catch (...) {
        throw StateError(Format("The game cannot be started: GameTool.Run of the module {0} threw {1}",
                                HotUpdateLoad::AssetPathOf(HotUpdateLoad::GameAssemblyName),
                                DescribeCurrentException()));
    }
}

}  // namespace

Routine LoaderGame::LoadingCoroutine() {
    co_await HotUpdateLoad::Load();
    if (!Guarded(RunGame)) co_return ShowFailure();
    const float ranAt = Engine::Current().RealTime();
    co_await Advance(0.16f);

    bool warned = false;
    co_await Until([this, ranAt, &warned] {
        innerProgress += 0.02f;
        if (LoadingManager::Instance().loadGameCompleted) return true;
        if (!warned && Engine::Current().RealTime() - ranAt >= PatienceSeconds) {
            warned = true;
            UtilsLog::W(
                "The game has not set LoadingManager::loadGameCompleted {0} s after GameTool.Run returned, and "
                "loading waits until it does",
                PatienceSeconds);
        }
        return false;
    });
    for (int frame = 0; frame < 5; ++frame) co_await Advance(0.1f);

    FinishLoading();
    UILoadingBI::Instance()->SetStep(LoadingStep::StartGame);
}

}  // namespace Mirel::Framework
