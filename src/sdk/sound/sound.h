#pragma once

#include <string>

#include "sdk/core/prelude.h"

namespace MirelSDK {

/// `Audio` is an effect.
enum class SoundType { Audio, Music };

/// The states of a sound, and the commands that lead to them. `UnPause` is only a command, and leads to `Play`.
enum class SoundState { Wait, Play, Stop, Pause, UnPause };

/// A sound as the hub sees it.
class ISound {
public:
    virtual ~ISound() = default;

    virtual MirelSDK::SoundType SoundType() const = 0;
    virtual int ID() const = 0;

    /// Starts the clip at that path, in place of whatever this sound played before.
    virtual void Play(std::string path, bool loop, float volume) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;

    /// Counts the frame's scaled time off what is left to play, even while paused.
    virtual void Update() = 0;
    /// Whether it has been stopped, or does not loop and has no time left.
    virtual bool IsEnd() const = 0;
    /// Stops it, destroys its scene object and gives its clip back.
    virtual void Release() = 0;
};

}  // namespace MirelSDK
