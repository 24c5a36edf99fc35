/*
 * Keeps its own clock for a sound, so that `IsPlaying` works even when no voice could be had.
 * `Play` sets the time remaining and `OnFrame` counts it down while the source is not paused.
 */
#include "platform/media/audio_source.h"

#include "platform/engine/engine.h"
#include "platform/engine/fields.h"

namespace Mirel::Platform {

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    Stop();
    _started = true;
    // Infinity stays infinite however much `OnFrame` subtracts, so a loop ends only through
    // `Stop`.
    _remaining = loop ? std::numeric_limits<float>::infinity() : clip->Length();
    if (auto* output = Engine::Current().Find<AudioOutput>()) _voice = output->Play(clip, _volume, loop);
}

void AudioSource::Stop() {
    _voice.reset();
    _started = _paused = false;
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and becomes 0.
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (_voice) _voice->SetVolume(_volume);
}

void AudioSource::SetPaused(bool paused) {
    // The flag is exchanged before `_voice` is tested, so pausing also stops the clock of a silent
    // sound.
    if (_started && std::exchange(_paused, paused) != paused && _voice) _voice->SetPaused(paused);
}

void AudioSource::OnFrame() {
    if (!IsPlaying()) return;
    _remaining -= Engine::Current().UnscaledDeltaTime();
    if (_remaining <= 0) _started = false;  // The voice stays, so that what the host has buffered is not cut off.
}

void AudioSource::DescribeFields(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", _volume);
    fields("spatialBlend", spatialBlend);
}

}  // namespace Mirel::Platform
