/*
 * Turns changes of an animated number into sounds. Only the change counts: from 1 to 2 plays,
 * staying at 2 does not.
 */
#include "framework/animation/audio_animation.h"

#include "platform/engine/fields.h"
#include "sdk/sound/sound_hub.h"

namespace Mirel::Framework {

void AudioAnimation::DescribeFields(Fields& fields) {
    fields("audioPath", audioPath);
    fields("isLoop", isLoop);
    fields("volume", volume);
    fields("PlayOnce", PlayOnce);
}

void AudioAnimation::OnFieldsChanged() {
    if (!IsActiveAndEnabled() || std::exchange(_PlayOnce, PlayOnce) == PlayOnce) return;
    if (isLoop || _looping) StopSound();  // A loop whose id is forgotten would play for ever.
    _id = SoundHub::Instance().PlayAudio2D(audioPath, isLoop, volume);
    _looping = isLoop;
}

void AudioAnimation::StopSound() {
    // A negative id means nothing to stop. Clearing it here makes a second stop harmless.
    if (_id >= 0) SoundHub::Instance().Stop(std::exchange(_id, -1));
}

}  // namespace Mirel::Framework
