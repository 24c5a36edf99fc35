#pragma once

#include <map>
#include <optional>

#include <SDL_mixer.h>

#include "desktop/sdl.h"
#include "platform/media/audio_output.h"

namespace Mirel::Desktop {

/// Sound through SDL's mixer. The device is opened for the first sound, and without one all is silent.
class Speaker final : public AudioOutput {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() override;

    std::unique_ptr<AudioVoice> Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;

    /// Holds every voice while the app is paused.
    void SetSuspended(bool suspended);

private:
    class Voice;

    bool Open();
    int FreeChannel() const;
    Mix_Chunk* Decoded(const std::shared_ptr<const AudioClip>& clip);

    std::optional<bool> _hasDevice;
    bool _suspended = false;
    std::map<int, Voice*> _voices;  // By channel.
    std::map<std::weak_ptr<const AudioClip>, Owned<Mix_Chunk, Mix_FreeChunk>, std::owner_less<>> _decoded;
};

}  // namespace Mirel::Desktop
