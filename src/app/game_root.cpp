/*
 * Turns the engine's callbacks into calls on the rest of the app. Creation sets the orientation
 * and the locale, the first frame starts loading, and every frame steps the clock and the hubs.
 * Focus, pause and quit go out as messages, and the last two also save the profile.
 */
#include "app/game_root.h"

#include "framework/loading/utils_loading.h"
#include "framework/locale/locale_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/engine/fields.h"
#include "sdk/account/passport_hub.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/timer_hub.h"
#include "sdk/core/utils_time.h"
#include "sdk/profile/profile_hub.h"

namespace Mirel::App {

using Profile::ProfileHub;

void GameRoot::DescribeFields(Fields& fields) {
    fields("primaryLanguage", primaryLanguage);
    fields("languages", languages);
}

void GameRoot::OnCreate() {
    UIManager::Instance().OrientationToPortrait();
    // Done at creation rather than on the first frame, so that the locale is set up before loading
    // starts.
    LocaleManager::Init(languages, primaryLanguage);
}

void GameRoot::OnFirstFrame() { UtilsLoading::Start(); }

void GameRoot::OnFrame() {
    const float dt = Engine::Current().DeltaTime();
    // The clock moves on before the hubs, so that one which reads it sees this frame's time.
    UtilsTime::Update();
    ProfileHub::Instance().Update(dt);
    PassportHub::Instance().Update(dt);
    ResourceHub::AutoRecycleUpdate(dt);
    TimerHub::Instance().Update();
}

void GameRoot::OnApplicationFocus(bool focused) {
    MessageDispatch::Instance().Dispatch(MessageCoreType::Application_Focus, focused);
}

// The save comes after the listeners, so that it holds what they wrote, and it comes even if one of them throws.
void GameRoot::OnApplicationPause(bool paused) {
    Guarded([&] { MessageDispatch::Instance().Dispatch(MessageCoreType::Application_Pause, paused); });
    // Only entering the pause saves; on return the listeners are told and nothing more.
    if (paused) ProfileHub::Instance().SaveBeforeLeaving();
}

void GameRoot::OnApplicationQuit() {
    Guarded([] { MessageDispatch::Instance().Dispatch(MessageCoreType::Application_Quit, true); });
    ProfileHub::Instance().SaveBeforeLeaving();
}

}  // namespace Mirel::App
