/*
 * Plays generated silence through SDL's dummy audio driver and asks SDL_mixer itself what each
 * voice has changed, so that one voice acting on another's sound would show.
 */
#include "desktop/speaker.h"

#include <gmock/gmock.h>

namespace Mirel::Desktop {
namespace {

std::shared_ptr<AudioClip> Silence(uint32_t seconds) {
    const auto number = [](uint32_t value) { return Bytes(reinterpret_cast<const char*>(&value), 4); };
    // The last two constants each pack two neighbouring 16-bit header fields into one number:
    // 0x80001 is written as 1, then 8.
    constexpr uint32_t Rate = 8000, PcmMono = 0x10001, OneByteOfEightBits = 0x80001;
    const uint32_t size = Rate * seconds;
    const Bytes format = number(16) + number(PcmMono) + number(Rate) + number(Rate) + number(OneByteOfEightBits);
    // The RIFF size leaves out its own first 8 bytes, so 36 bytes of headers are added to the
    // samples. For unsigned 8-bit samples 0x80 is the middle level, which is silence.
    return std::make_shared<AudioClip>(
        "RIFF" + number(size + 36) + "WAVEfmt " + format + "data" + number(size) + Bytes(size, '\x80'), seconds);
}

TEST(Speaker, EachVoiceControlsOnlyItsOwnSound) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Speaker speaker;
    // The long sound is expected on the music stream and the two short ones on channels 0 and 1.
    auto music = speaker.Play(Silence(12), 1, true);
    auto first = speaker.Play(Silence(1), 0.5f, true);
    const auto second = speaker.Play(Silence(1), 1, true);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    // Paused on its own before everything is suspended, so that the end of the suspension must not
    // wake it.
    second->SetPaused(true);
    speaker.SetSuspended(true);
    EXPECT_TRUE(Mix_Paused(0) && Mix_PausedMusic());
    speaker.SetSuspended(false);
    EXPECT_FALSE(Mix_Paused(0) || Mix_PausedMusic());
    EXPECT_TRUE(Mix_Paused(1));

    // Letting go of a voice stops its sound. The second still counts as playing, since SDL_mixer
    // includes paused channels.
    first.reset();
    music.reset();
    EXPECT_FALSE(Mix_Playing(0) || Mix_PlayingMusic());
    EXPECT_TRUE(Mix_Playing(1));
    EXPECT_FALSE(speaker.Play(std::make_shared<AudioClip>("No sound", 1), 1, false));
}

TEST(Speaker, IsSilentWithoutADevice) {
    SDL_setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Speaker().Play(Silence(1), 1, false));
}

}  // namespace
}  // namespace Mirel::Desktop
