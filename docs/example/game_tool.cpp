// The entry of the guide's game: a bakery that counts its cookies in the save, and sells more.

#include <utility>

#include "bakery_panel.h"
#include "framework/loading/loading_manager.h"
#include "framework/locale/locale.h"
#include "framework/locale/locale_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panel_base.h"
#include "platform/content/assembly.h"
#include "platform/content/component_registry.h"
#include "platform/content/game_module.h"
#include "platform/engine/engine.h"
#include "sdk/core/utils_timer.h"
#include "sdk/sound/sound_hub.h"
#include "shop.h"
#include "wobble.h"

namespace Bakery {

using namespace Mirel::Framework;

// Run is called again after every restart, in the same engine. What must happen once in a launch is marked here.
struct Started {
    bool sounds = false;
};

void StartSounds() {
    if (std::exchange(Engine::Current().State<Started>().sounds, true)) return;
    SoundHub::Instance().SetAudioOn(true);
    UtilsTimer::Instance().AddDelegate([](float) { SoundHub::Instance().Update(); });
}

void Run(Assembly& /*game*/) {
    ComponentRegistry::Current().Add<Wobble>();  // Before any template names it.
    LocaleManager::LoadConfig(LocaleManager::Language(), Locale::GROUP_MAIN);
    StartSounds();
    Shop::Open();

    // After a restart the panel from before may still be open, built on what may be another save.
    UIManager::Instance().Close<BakeryPanel>(UIOperation::Auto);
    UIManager::Instance().Open<BakeryPanel>(UIOperation::Auto);
    LoadingManager::Instance().loadGameCompleted = true;
}

}  // namespace Bakery

void Mirel::Platform::MirelPublishTypes(Assembly& assembly) {
    assembly.AddType("GameTool").AddMethod("Run", &Bakery::Run);
}
