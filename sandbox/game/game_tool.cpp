// The smallest game: it starts, opens one panel, and leaves everything else to the runtime.

#include "framework/loading/loading_manager.h"
#include "framework/locale/locale_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/content/component_registry.h"
#include "platform/content/game_module.h"
#include "sample_panel.h"
#include "shop.h"
#include "test_loop.h"

namespace Mirel::Sample {

struct GameTool {
    /// Called after the launch, and again after every restart, when the save may be another one.
    static void Run(Assembly& /*game*/) {
        ComponentRegistry::Current().Add<TestLoop>();
        LocaleManager::LoadConfig(LocaleManager::Language(), Locale::GROUP_MAIN);
        Shop::Open();
        UIManager::Instance().Close<SamplePanel>(UIOperation::Auto);
        UIManager::Instance().Open<SamplePanel>(UIOperation::Auto);
        LoadingManager::Instance().loadGameCompleted = true;
    }
};

}  // namespace Mirel::Sample

void Mirel::Platform::MirelPublishTypes(Assembly& assembly) {
    assembly.AddType("GameTool").AddMethod("Run", &Sample::GameTool::Run);
}
