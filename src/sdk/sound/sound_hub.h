#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/singleton.h"
#include "sdk/sound/sound_kinds.h"

namespace MirelSDK {

/// Plays effects and one track of music by asset path. Both switches start off, and the game calls `Update` once a
/// frame. Main thread only.
///
/// A play answers the sound's id, which is never given again, or -1 while its switch is off. An id that is no longer
/// listed is ignored.
class SoundHub final : public Singleton<SoundHub> {
public:
    static constexpr std::string_view AudioSourcePath = "Sound/AudioSound";

    int PlayAudio2D(std::string_view audioPath, bool loop = false, float volume = 1);
    int PlayAudio3D(Vector3 position, std::string_view audioPath, bool loop = false, float volume = 1);
    int PlayAudio3DFollow(const Ref<Transform>& target, std::string_view audioPath, bool loop, float volume);
    /// Replaces the track that is listed, and keeps its id.
    int PlayMusic(std::string_view audioPath, bool loop = true, float volume = 1);

    void Stop(int id);
    void Pause(int id);
    void UnPause(int id);
    /// Null when it is not listed.
    std::shared_ptr<ISound> GetSound(int id) const;

    /// Also pauses or resumes the music.
    void SetMusicOn(bool on);
    /// Switching off also ends every effect.
    void SetAudioOn(bool on);

    /// Music is paused; effects are ended.
    void PauseAll(SoundType type);
    void UnPauseAll(SoundType type);
    void StopAll(SoundType type);

    /// Counts down every sound, and releases those that have ended.
    void Update();
    /// Ends every sound.
    void Release();

    /// The object that the sounds' objects are put under. It survives scene loads.
    Ref<Transform> AudioParent();
    /// A new object with an audio source.
    static Ref<SceneObject> LoadAudioSource();

    /// A listed sound that has yet to be played.
    template <std::derived_from<SoundBase> T>
    std::shared_ptr<T> CreateSound() {
        auto sound = std::make_shared<T>();
        Enlist(sound);
        return sound;
    }

    /// The switches. Assigning to one only decides about later plays.
    bool MusicOn = false;
    bool AudioOn = false;

private:
    void Enlist(const std::shared_ptr<SoundBase>& sound);
    template <class Visit>
    void ReleaseWhere(Visit shouldEnd);

    int _soundBgID = -1;
    std::vector<std::shared_ptr<ISound>> _soundList;
    Ref<Transform> _audioParent;
};

}  // namespace MirelSDK
