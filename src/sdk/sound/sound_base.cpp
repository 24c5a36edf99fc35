/*
 * Plays one clip at a time through an audio source on a scene object of its own. Play replaces
 * both, and commands wait in a queue until source and clip are present, then run in order and set
 * the state that IsEnd reads.
 */
#include "sdk/sound/sound_base.h"

#include "sdk/assets/resource_hub.h"
#include "sdk/scene/transform_utils.h"
#include "sdk/sound/sound_hub.h"

namespace MirelSDK {

void SoundBase::Play(std::string path, bool loop, float volume) {
    // Must precede the new `_path`, because the old clip is unloaded by its old path.
    DropSourceAndClip();
    _queue = {SoundState::Play};  // What an earlier play left waiting was meant for its own clip.
    _path = std::move(path);
    _loop = loop;
    _volume = volume;
    _soundState = SoundState::Wait;

    const Ref<SceneObject> object = SoundHub::LoadAudioSource();
    TransformUtils::SetParent(object, _parent);
    _audioSource = object->GetComponent<Mirel::Platform::AudioSource>();
    LoadClip();
    InitAudioSource();
}

void SoundBase::Update() {
    if (_audioSource && _audioClip) _remainingTime -= Engine::Current().DeltaTime();
}

bool SoundBase::IsEnd() const { return _soundState == SoundState::Stop || (!_loop && _remainingTime <= 0); }

void SoundBase::Release() {
    Stop();
    DropSourceAndClip();
}

void SoundBase::InitAudioSource() {
    _audioSource->clip = _audioClip;
    _audioSource->SetVolume(_volume);
    // With no clip the time is 0, so a sound that does not loop ends at once.
    _remainingTime = _audioClip ? _audioClip->Length() : 0;
    SetSpatialBlend();
    RunQueuedCommands();
}

// A damaged file is logged and counts as missing: a sound is not worth failing the tap that asked for it.
void SoundBase::LoadClip() {
    Guarded([this] {
        if (ResourceHub::Exists(_path)) {
            _audioClip = ResourceHub::LoadAudioClip(_path);
            // Set only after the load has returned, so a load that throws leaves nothing to
            // unload. Clips from LoadResources are not unloaded.
            _holdsReference = true;
        } else {
            _audioClip = ResourceHub::LoadResources<AudioClip>(_path);
        }
    });
    if (!_audioClip) LogError("AudioClip is null:" + _path);
}

void SoundBase::DropSourceAndClip() {
    // The fields are emptied as they are read, so a repeated call does nothing.
    if (const auto source = std::exchange(_audioSource, nullptr)) {
        source->Stop();
        source->Owner()->Destroy();
    }
    _audioClip.reset();
    if (std::exchange(_holdsReference, false)) ResourceHub::Unload(_path);
}

void SoundBase::Command(SoundState command) {
    _queue.push_back(command);
    RunQueuedCommands();
}

void SoundBase::RunQueuedCommands() {
    if (!_audioSource || !_audioClip) return;
    // The queue is emptied before the loop, so a command is run only once.
    for (const SoundState command : std::exchange(_queue, {})) {
        if (command == SoundState::Play) {
            _audioSource->loop = _loop;
            _audioSource->Play();
        } else if (command == SoundState::Stop) {
            _audioSource->Stop();
        } else if (_soundState == SoundState::Stop) {
            continue;  // Leaving that state would keep a silent loop listed for ever.
        } else if (command == SoundState::Pause) {
            _audioSource->Pause();
        } else {
            _audioSource->UnPause();
        }
        // A queue of Play, Pause, UnPause ends in Play. After Stop, only another Play changes the
        // state.
        _soundState = command == SoundState::UnPause ? SoundState::Play : command;
    }
}

}  // namespace MirelSDK
