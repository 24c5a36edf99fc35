/*
 * Starts sounds, finds them by id and ends them, all through one list ordered by age. A play first
 * checks its switch, then enlists a new sound with a parent and an id, gives it its position or
 * target, and only then starts it. Ending by type, by `Update` or by `Release` goes through
 * `ReleaseWhere`, which unlists a sound before releasing it. `Stop`, `Pause` and `UnPause` by id
 * just pass the command on and leave the list as it is.
 */
#include "sdk/sound/sound_hub.h"

#include <algorithm>

#include "platform/content/built_in_resources.h"
#include "platform/content/object_template.h"
#include "sdk/scene/transform_utils.h"

namespace MirelSDK {

namespace {

constexpr int NoSound = -1;

// Kept in the engine's state, not in the hub. Ids count up from 0, so none of them meets
// `NoSound`.
struct SoundIds {
    int _instanceID = 0;
};

int Start(ISound& sound, std::string_view path, bool loop, float volume) {
    sound.Play(std::string(path), loop, volume);
    return sound.ID();
}

}  // namespace

// From the newest to the oldest. A game's own kind of sound may change the list from any of its methods.
template <class Visit>
void SoundHub::ReleaseWhere(Visit shouldEnd) {
    for (size_t i = _soundList.size(); i-- > 0;) {
        // The last visit may have shortened the list. If five sounds shrink to two during the
        // visit at index 4, indices 3 and 2 are skipped and the walk goes on at 1.
        if (i >= _soundList.size()) continue;
        // A copy of the pointer, which keeps the sound alive after it leaves the list and until
        // `Release` returns.
        const auto sound = _soundList[i];
        if (!shouldEnd(*sound)) continue;
        // Erased by value, since the visit may have moved the sound to another index.
        std::erase(_soundList, sound);
        sound->Release();
    }
}

int SoundHub::PlayAudio2D(std::string_view audioPath, bool loop, float volume) {
    return AudioOn ? Start(*CreateSound<SoundAudio2D>(), audioPath, loop, volume) : NoSound;
}

int SoundHub::PlayAudio3D(Vector3 position, std::string_view audioPath, bool loop, float volume) {
    if (!AudioOn) return NoSound;
    const auto sound = CreateSound<SoundAudio3D>();
    // Must come before the play, because `InitAudioSource` places the new source at this position.
    sound->PositionProperty(position);
    return Start(*sound, audioPath, loop, volume);
}

int SoundHub::PlayAudio3DFollow(const Ref<Transform>& target, std::string_view audioPath, bool loop, float volume) {
    if (!AudioOn) return NoSound;
    const auto sound = CreateSound<SoundAudio3DFollow>();
    sound->SetTarget(target);
    return Start(*sound, audioPath, loop, volume);
}

int SoundHub::PlayMusic(std::string_view audioPath, bool loop, float volume) {
    if (!MusicOn) return NoSound;
    // Once the track has been released its id finds nothing, and a new sound takes over with a new
    // id.
    std::shared_ptr<ISound> music = GetSound(_soundBgID);
    if (music) {
        music->Stop();
    } else {
        music = CreateSound<SoundMusic>();
        _soundBgID = music->ID();
    }
    return Start(*music, audioPath, loop, volume);
}

void SoundHub::Stop(int id) {
    if (const auto sound = GetSound(id)) sound->Stop();
}

void SoundHub::Pause(int id) {
    if (const auto sound = GetSound(id)) sound->Pause();
}

void SoundHub::UnPause(int id) {
    if (const auto sound = GetSound(id)) sound->UnPause();
}

std::shared_ptr<ISound> SoundHub::GetSound(int id) const {
    const auto found = std::ranges::find(_soundList, id, &ISound::ID);
    return found == _soundList.end() ? nullptr : *found;
}

void SoundHub::SetMusicOn(bool on) {
    MusicOn = on;
    on ? UnPauseAll(SoundType::Music) : PauseAll(SoundType::Music);
}

void SoundHub::SetAudioOn(bool on) {
    AudioOn = on;
    if (!on) StopAll(SoundType::Audio);
}

void SoundHub::PauseAll(SoundType type) {
    if (type == SoundType::Audio) return StopAll(type);
    // Walks a copy, so that a sound may change the list from its `Pause` without breaking the
    // loop.
    for (const auto& sound : std::vector(_soundList.rbegin(), _soundList.rend())) {
        if (sound->SoundType() == type) sound->Pause();
    }
}

void SoundHub::UnPauseAll(SoundType type) {
    for (const auto& sound : std::vector(_soundList)) {
        if (sound->SoundType() == type) sound->UnPause();
    }
}

void SoundHub::StopAll(SoundType type) {
    ReleaseWhere([type](const ISound& sound) { return sound.SoundType() == type; });
}

void SoundHub::Update() {
    ReleaseWhere([](ISound& sound) {
        // Counting down first lets a sound that ends in this frame be released in this frame.
        sound.Update();
        return sound.IsEnd();
    });
}

void SoundHub::Release() {
    ReleaseWhere([](const ISound&) { return true; });
}

Ref<Transform> SoundHub::AudioParent() {
    if (!_audioParent) {
        _audioParent = SceneObject::Create("AudioParent")->GetTransform();
        TransformUtils::DontDestroyOnLoad(_audioParent);
    }
    return _audioParent;
}

Ref<SceneObject> SoundHub::LoadAudioSource() {
    const auto object = BuiltInResources::Current().Require<ObjectTemplate>(AudioSourcePath)->Instantiate();
    object->SetName("AudioSound");
    return object;
}

void SoundHub::Enlist(const std::shared_ptr<SoundBase>& sound) {
    sound->SetParent(AudioParent());
    sound->SetID(Engine::Current().State<SoundIds>()._instanceID++);
    _soundList.push_back(sound);
}

}  // namespace MirelSDK
