// A game module that shows, through the runtime's own singletons, that it has run.

#include "platform/content/game_module.h"
#include "platform/device/preferences.h"
#include "sdk/assets/pool_manager.h"

namespace Mirel::Testing {
namespace {

using namespace MirelSDK;

struct Runs {
    int count = 0;
};

void Run(Assembly& assembly) {
    Preferences::Current().SetInt("runs", ++Engine::Current().State<Runs>().count);
    if (assembly.GetType("GameTool")) PoolManager::Instance().CreateObjectPool("made by the game", 1);
}

}  // namespace
}  // namespace Mirel::Testing

void Mirel::Platform::MirelPublishTypes(Assembly& assembly) {
    assembly.AddType("GameTool").AddMethod("Run", &Testing::Run);
}
