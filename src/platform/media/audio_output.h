#pragma once

#include <memory>

#include "platform/media/audio_clip.h"

namespace Mirel::Platform {

/// One clip being sounded. Destroying it silences it.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    virtual void SetPaused(bool paused) = 0;
    virtual void SetVolume(float volume) = 0;
};

/// The host's loudspeaker, which outlives its voices. When the host provides none, sounds run their course in
/// silence. Called on the main thread only; volumes are from 0 to 1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Starts the clip from its beginning. Null when it cannot be sounded.
    virtual std::unique_ptr<AudioVoice> Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
};

}  // namespace Mirel::Platform
