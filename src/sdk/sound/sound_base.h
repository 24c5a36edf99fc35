#pragma once

#include <vector>

#include "platform/engine/transform.h"
#include "platform/media/audio_source.h"
#include "sdk/sound/sound.h"

namespace MirelSDK {

/// A sound with a scene object of its own. Its clip comes from the downloadable content, or else from the built-in
/// resources; when neither has it, that is logged and the sound never plays.
class SoundBase : public ISound {
public:
    int ID() const override { return _id; }
    void SetID(int id) { _id = id; }
    /// Where the scene objects of later plays are put.
    void SetParent(Ref<Transform> parent) { _parent = std::move(parent); }

    /// Empty before the first play and after the release.
    const Ref<Mirel::Platform::AudioSource>& AudioSource() const { return _audioSource; }

    void Play(std::string path, bool loop, float volume) override;
    void Stop() override { Command(SoundState::Stop); }
    void Pause() override { Command(SoundState::Pause); }
    void UnPause() override { Command(SoundState::UnPause); }
    void Update() override;
    bool IsEnd() const override;
    void Release() override;

protected:
    /// Readies the new source of a play, and starts it.
    virtual void InitAudioSource();
    virtual void SetSpatialBlend() = 0;

private:
    void LoadClip();
    void DropSourceAndClip();
    void Command(SoundState command);
    void RunQueuedCommands();

    Ref<Transform> _parent;
    int _id = 0;
    SoundState _soundState = SoundState::Wait;
    std::shared_ptr<AudioClip> _audioClip;
    Ref<Mirel::Platform::AudioSource> _audioSource;
    float _remainingTime = 0;
    bool _loop = false;
    float _volume = 1;
    std::string _path;
    bool _holdsReference = false;    // On `_path`, in the asset hub.
    std::vector<SoundState> _queue;  // Commands that wait for a source and a clip.
};

}  // namespace MirelSDK
