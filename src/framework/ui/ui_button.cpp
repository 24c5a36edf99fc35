/*
 * Adds a sound, a haptic and a click filter to the toolkit's button. The filter's frame number
 * lives in the engine's state, which is how all the buttons share it.
 */
#include "framework/ui/ui_button.h"

#include <optional>

#include "platform/engine/fields.h"
#include "sdk/device/haptics_hub.h"
#include "sdk/sound/sound_hub.h"

namespace Mirel::Framework {

namespace {

struct LastClick {
    std::optional<uint64_t> frame;
};

}  // namespace

void UIButton::DescribeFields(Fields& fields) {
    Button::DescribeFields(fields);
    fields("SoundPath", SoundPath);
    fields("mIsCanPlayVibrate", mIsCanPlayVibrate);
}

void UIButton::OnCreate() {
    Button::OnCreate();
    SetTransition(Transition::Animation);
}

void UIButton::OnPointerClick(PointerEventData& eventData) {
    Engine& engine = Engine::Current();
    // Stores this frame and compares the one before it: after a click in frame 7, the first in
    // frame 10 passes and a second in frame 10 stops. A button that is not interactable uses up
    // the frame as well.
    if (std::exchange(engine.State<LastClick>().frame, engine.FrameCount()) == engine.FrameCount()) return;
    Button::OnPointerClick(eventData);
    // Read after the base handler has run, so a change made there counts. The haptic does not
    // depend on it.
    if (Interactable()) PlaySound();
    if (mIsCanPlayVibrate) PlayVibrate();
}

void UIButton::PlaySound() { SoundHub::Instance().PlayAudio2D(SoundPath, false, 1); }

void UIButton::PlayVibrate() { HapticsHub::Instance().DoHaptic(HapticsTypes::Selection); }

}  // namespace Mirel::Framework
