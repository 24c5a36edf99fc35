/*
 * Finds the length of a sound from its headers without decoding any samples. `Decode` picks the
 * format by the first bytes: a WAV is walked chunk by chunk until its data, an MP3 frame by frame
 * to the end. Either walk answers nothing when it finds no usable header, and `Decode` then
 * throws.
 */
#include "platform/media/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/base/errors.h"

namespace Mirel::Platform {

namespace {

/// 0 beyond the end, so that a cut file reads as one with impossible headers.
uint32_t ByteAt(ByteView bytes, uint64_t at) { return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0; }

// The lowest byte comes first: 44 AC 00 00 reads as 0xAC44, or 44100.
uint32_t LittleEndianAt(ByteView bytes, uint64_t at) {
    return ByteAt(bytes, at) | ByteAt(bytes, at + 1) << 8 | ByteAt(bytes, at + 2) << 16 | ByteAt(bytes, at + 3) << 24;
}

std::optional<double> WavLength(ByteView bytes) {
    uint32_t bytesPerSecond = 0;
    // Chunks begin after the 12 bytes of the RIFF header. The position has 64 bits, so adding a
    // chunk's 32-bit size cannot wrap around.
    for (uint64_t at = 12; at + 8 <= bytes.size();) {
        const ByteView chunk = bytes.substr(at, 4);
        const uint64_t size = LittleEndianAt(bytes, at + 4);
        at += 8;
        if (chunk == "fmt ") bytesPerSecond = LittleEndianAt(bytes, at + 8);
        if (chunk == "data" && bytesPerSecond > 0) {
            // The stated size may exceed what the file holds, so only bytes that are present
            // count: 352800 of them at 176400 per second last 2 s.
            return static_cast<double>(std::min<uint64_t>(size, bytes.size() - at)) / bytesPerSecond;
        }
        // Chunks of odd size are followed by a padding byte.
        at += size + size % 2;
    }
    return std::nullopt;
}

struct Mp3Frame {
    uint32_t size;
    double seconds;
};

std::optional<Mp3Frame> Mp3FrameAt(ByteView bytes, uint64_t at) {
    static constexpr uint32_t KilobitRates[2][16] = {
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}};
    static constexpr uint32_t SampleRates[4][4] = {
        {11025, 12000, 8000, 0}, {}, {22050, 24000, 16000, 0}, {44100, 48000, 32000, 0}};

    const uint32_t kind = ByteAt(bytes, at + 1), rates = ByteAt(bytes, at + 2);
    // The mask checks the last three sync bits and the two layer bits, and ignores version and
    // checksum.
    const bool isLayer3Header = ByteAt(bytes, at) == 0xFF && (kind & 0xE6) == 0xE2;
    const uint32_t version = kind >> 3 & 3;
    const bool isVersion1 = version == 3;
    const uint32_t bitRate = KilobitRates[isVersion1][rates >> 4] * 1000;
    const uint32_t sampleRate = SampleRates[version][rates >> 2 & 3];
    // Zeros in the tables mark rates that are reserved or give no frame size.
    if (!isLayer3Header || bitRate == 0 || sampleRate == 0) return std::nullopt;

    const uint32_t samples = isVersion1 ? 1152 : 576;
    const uint32_t padding = rates >> 1 & 1;
    // For example, 1152 samples at 128 kbit/s and 44100 Hz take 144 * 128000 / 44100 = 417 bytes,
    // or 418 with padding, and last about 0.026 s.
    return Mp3Frame{samples / 8 * bitRate / sampleRate + padding, static_cast<double>(samples) / sampleRate};
}

// Every frame is counted, because the bit rate may change from one to the next.
std::optional<double> Mp3Length(ByteView bytes) {
    uint64_t at = 0;
    if (bytes.starts_with("ID3")) {
        // The tag's size has 7 bits per byte and leaves out its header and footer: 00 00 02 01
        // means 257, so the sound starts at 267 or later.
        for (int digit = 6; digit < 10; ++digit) at = at << 7 | (ByteAt(bytes, digit) & 0x7F);
        const bool hasFooter = ByteAt(bytes, 5) & 0x10;
        at += hasFooter ? 20 : 10;
    }
    while (at < bytes.size() && bytes[at] == 0) ++at;

    std::optional<double> seconds;
    // Ends at the first thing that is not a whole frame, such as a trailing tag or a cut frame.
    for (auto frame = Mp3FrameAt(bytes, at); frame && at + frame->size <= bytes.size(); frame = Mp3FrameAt(bytes, at)) {
        seconds = seconds.value_or(0) + frame->seconds;
        at += frame->size;
    }
    return seconds;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(AssetFile file) {
    const auto length = file.bytes.starts_with("RIFF") ? WavLength(file.bytes) : Mp3Length(file.bytes);
    if (!length) throw DataError(file.path + ": not a WAV or MP3 sound");
    return std::make_shared<AudioClip>(std::move(file.bytes), static_cast<float>(*length));
}

}  // namespace Mirel::Platform
