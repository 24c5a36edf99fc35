/*
 * Plays clips through the mixer, each on a channel that its voice holds for as long as it lives.
 * One long clip at a time is streamed, and the others are decoded whole and kept for reuse.
 * `_voices` records which channels are taken, and voices enter and remove themselves there, so the
 * speaker must outlive them.
 */
#include "desktop/speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/numbers.h"
#include "platform/base/scope_exit.h"

namespace Mirel::Desktop {

namespace {

// Decoded clips use channels 0 to 31. The number 32 stands for the stream in `_voices`, and from
// `FreeChannel` it means that none is free.
constexpr int Channels = 32;
// The mixer can decode one clip as it plays. That is kept for music, which would be large when decoded whole.
constexpr int StreamChannel = Channels;
constexpr float StreamFromSeconds = 10;

using Stream = Owned<Mix_Music, Mix_FreeMusic>;

// The system's sound libraries complain at length on standard error when there is no device.
bool OpenDeviceQuietly() {
    // `errors` keeps the real standard error while the null device takes its place. The restoring
    // runs after the device has been opened, on success and failure alike.
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const ScopeExit restore([&] {
        dup2(errors, STDERR_FILENO);
        close(errors);
        close(nowhere);
    });
    dup2(nowhere, STDERR_FILENO);
    return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

}  // namespace

// Holds its channel until it is destroyed, even after the clip has ended, so that it never touches another's sound.
class Speaker::Voice final : public AudioVoice {
public:
    Voice(Speaker& speaker, int channel, std::shared_ptr<const AudioClip> clip, Stream stream)
        : _speaker(speaker), _channel(channel), _clip(std::move(clip)), _stream(std::move(stream)) {
        _speaker._voices[_channel] = this;
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() override {
        // The sound is stopped before the members go. Then `_stream` is freed before `_clip`, as
        // members die in reverse order, so the bytes that the stream reads outlast it.
        _stream ? Mix_HaltMusic() : Mix_HaltChannel(_channel);
        _speaker._voices.erase(_channel);
    }

    void SetPaused(bool paused) override {
        _paused = paused;
        ApplyPause();
    }

    void SetVolume(float volume) override {
        const int level = ToInteger<int>(std::round(volume * MIX_MAX_VOLUME));
        _stream ? Mix_VolumeMusic(level) : Mix_Volume(_channel, level);
    }

    void ApplyPause() const {
        // The voice's own pause and the speaker's are kept apart, so that ending one does not wake
        // a voice still held by the other.
        if (_paused || _speaker._suspended) return _stream ? Mix_PauseMusic() : Mix_Pause(_channel);
        _stream ? Mix_ResumeMusic() : Mix_Resume(_channel);
    }

private:
    Speaker& _speaker;
    int _channel;
    // Also keeps the clip's entry in `_decoded` from expiring, and so the chunk from being freed
    // while it plays.
    std::shared_ptr<const AudioClip> _clip;
    Stream _stream;
    bool _paused = false;
};

Speaker::~Speaker() {
    // Chunks have to be freed while the mixer is still open.
    _decoded.clear();
    // Empty until the first `Play`, so an unused speaker has nothing to close.
    if (!_hasDevice) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioVoice> Speaker::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!Open()) return nullptr;
    // A second long clip finds the stream taken and is decoded whole instead, as is one that the
    // mixer cannot stream.
    const bool streams = clip->Length() >= StreamFromSeconds && !_voices.contains(StreamChannel);
    Stream stream(streams ? Mix_LoadMUS_RW(StreamOver(clip->Encoded()), SDL_TRUE) : nullptr);
    Mix_Music* const music = stream.get();
    Mix_Chunk* const chunk = music ? nullptr : Decoded(clip);
    const int channel = music ? StreamChannel : FreeChannel();
    // Silence, not an error, when the clip cannot be decoded or all 32 channels are held.
    if (!music && (!chunk || channel == Channels)) return nullptr;

    auto voice = std::make_unique<Voice>(*this, channel, clip, std::move(stream));
    // The volume is set before the start, since a channel keeps the level of its last voice.
    voice->SetVolume(volume);
    const int repeats = loop ? -1 : 0;
    // On failure the voice is destroyed on return, which gives the channel back.
    if ((music ? Mix_PlayMusic(music, repeats) : Mix_PlayChannel(channel, chunk, repeats)) < 0) return nullptr;
    // Needed after the start: a sound begun while the speaker is suspended must be held at once.
    voice->ApplyPause();
    return voice;
}

void Speaker::SetSuspended(bool suspended) {
    if (std::exchange(_suspended, suspended) == suspended) return;
    for (const auto& [channel, voice] : _voices) voice->ApplyPause();
}

bool Speaker::Open() {
    // The result is remembered either way, so a missing device is not tried again for each sound.
    if (!_hasDevice) {
        _hasDevice = OpenDeviceQuietly();
        if (*_hasDevice) Mix_AllocateChannels(Channels);
    }
    return *_hasDevice;
}

int Speaker::FreeChannel() const {
    int channel = 0;
    while (channel < Channels && _voices.contains(channel)) ++channel;
    return channel;
}

Mix_Chunk* Speaker::Decoded(const std::shared_ptr<const AudioClip>& clip) {
    // Entries whose clip is gone are dropped on each call. A clip that failed to decode leaves a
    // null entry, which is tried again next time.
    std::erase_if(_decoded, [](const auto& entry) { return entry.first.expired(); });
    auto& chunk = _decoded[clip];
    if (!chunk) {
        // Closed here, because the mixer forgets to when it does not know the format.
        const Owned<SDL_RWops, SDL_RWclose> file(StreamOver(clip->Encoded()));
        chunk.reset(Mix_LoadWAV_RW(file.get(), SDL_FALSE));
    }
    return chunk.get();
}

}  // namespace Mirel::Desktop
