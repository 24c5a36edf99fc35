#include "app/game_root.h"

#include "framework/locale/locale_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/engine/fields.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/timer_hub.h"
#include "sdk/core/utils_time.h"

namespace Mirel::App {

void GameRoot::DescribeFields(Fields& fields) {
    fields("primaryLanguage", primaryLanguage);
    fields("languages", languages);
}

void GameRoot::OnCreate() {
    UIManager::Instance().OrientationToPortrait();
    LocaleManager::Init(languages, primaryLanguage);
}

void GameRoot::OnFrame() {
    UtilsTime::Update();
    ResourceHub::AutoRecycleUpdate(Engine::Current().DeltaTime());
    TimerHub::Instance().Update();
}

void GameRoot::OnApplicationFocus(bool focused) {
    MessageDispatch::Instance().Dispatch(MessageCoreType::Application_Focus, focused);
}

void GameRoot::OnApplicationPause(bool paused) {
    MessageDispatch::Instance().Dispatch(MessageCoreType::Application_Pause, paused);
}

void GameRoot::OnApplicationQuit() { MessageDispatch::Instance().Dispatch(MessageCoreType::Application_Quit, true); }

}  // namespace Mirel::App
