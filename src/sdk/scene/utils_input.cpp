#include "sdk/scene/utils_input.h"

#include "platform/engine/scene.h"
#include "platform/toolkit/pointer_input.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/utils_log.h"

namespace MirelSDK {

namespace {

struct InputSwitches {
    int disableCountInput = 0;
    int disableCountMultiTouch = 0;
    Ref<EventSystem> eventSystem;
};

InputSwitches& Switches() { return Engine::Current().State<InputSwitches>(); }

// Answers whether the switch is on afterwards.
bool Count(int& disableCount, bool enable) { return (disableCount += enable ? -1 : 1) <= 0; }

}  // namespace

Ref<EventSystem> UtilsInput::EventSystem() {
    auto& kept = Switches().eventSystem;
    if (!kept) kept = Engine::Current().GetScene().FindComponent<Mirel::Platform::EventSystem>();
    return kept;
}

void UtilsInput::Enable(bool enable, std::string_view) {
    const bool on = Count(Switches().disableCountInput, enable);
    const auto eventSystem = EventSystem();
    if (eventSystem->Enabled() == on) return;
    eventSystem->SetEnabled(on);
    MessageDispatch::Instance().Dispatch(MessageCoreType::InputEnable, on);
}

void UtilsInput::EnableMultiTouch(bool enable, std::string_view log) {
    int& count = Switches().disableCountMultiTouch;
    const bool on = Count(count, enable);
    PointerInput::Current().SetMultiTouchEnabled(on);
    UtilsLog::L("[MultiTouch] ({0}), count:{1}, enable:{2}", log, count, on);
}

}  // namespace MirelSDK
