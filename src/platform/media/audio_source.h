#pragma once

#include "platform/engine/component.h"
#include "platform/media/audio_output.h"

namespace Mirel::Platform {

/// Plays one clip at a time through the host's `AudioOutput`, in real time whatever the time scale. It stops when it
/// is disabled or destroyed.
class AudioSource final : public Component {
public:
    /// Starts `clip` from its beginning. Does nothing without one, or while the source is not active and enabled.
    void Play();
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    bool IsPlaying() const { return _started && !_paused; }

    float Volume() const { return _volume; }
    /// Clamped to the range from 0 to 1.
    void SetVolume(float volume);

    /// Both take effect at the next `Play`.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    /// 0 for a sound that comes from nowhere, 1 for one that comes from where the object is.
    float spatialBlend = 0;

protected:
    void DescribeFields(Fields& fields) override;
    void OnFieldsChanged() override { SetVolume(_volume); }
    void OnCreate() override { SetVolume(_volume); }
    void OnDisable() override { Stop(); }
    void OnFrame() override;

private:
    void SetPaused(bool paused);

    std::unique_ptr<AudioVoice> _voice;
    float _volume = 1;
    float _remaining = 0;
    bool _started = false;
    bool _paused = false;
};

}  // namespace Mirel::Platform
