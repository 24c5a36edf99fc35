#include "platform/media/audio_source.h"
#include "tests/support/test_app.h"
#include "tests/support/test_media.h"

namespace Mirel::Platform {
namespace {

using namespace Testing;
using namespace std::string_literals;

Bytes Frames(int count, const Bytes& header, size_t size) {
    Bytes all;
    while (count-- > 0) all += header + Bytes(size - header.size(), '\0');
    return all;
}

float LengthOf(Bytes bytes) {
    return AudioClip::Decode({"Sound.mp3", std::move(bytes), BuiltInResources::Current()})->Length();
}

TEST(AudioClip, KnowsItsLengthFromItsHeaders) {
    const TestApp app;
    const Bytes steady = Frames(10, "\xFF\xFB\x90\x00"s, 417);
    const Bytes tag = "ID3\x04\0\0\0\0\x01\x02"s + Bytes(130, 'x');
    const Bytes oddChunk = "LIST\x03\0\0\0abc\0"s;
    const std::tuple<const char*, Bytes, double> cases[] = {
        {"WAV", Wav(2), 2},
        {"WAV with a padded chunk", Wav(2).insert(36, oddChunk), 2},
        {"cut WAV", Wav(2).substr(0, 44 + 4000), 0.5},
        {"MP3", steady, 10 * 1152 / 44100.0},
        {"MP3 between tags", tag + steady + "TAG", 10 * 1152 / 44100.0},
        {"MP3 of changing rate", steady + Frames(5, "\xFF\xFB\x52\x00"s, 209), 15 * 1152 / 44100.0},
        {"MP3 at half the sample rate", Frames(4, "\xFF\xF3\x80\x00"s, 208), 4 * 576 / 22050.0},
        {"cut MP3", steady.substr(0, 1000), 2 * 1152 / 44100.0},
    };
    for (const auto& [name, bytes, seconds] : cases) EXPECT_NEAR(LengthOf(bytes), seconds, 1e-5) << name;

    for (const Bytes& bad : {""s, "no sound"s, "ID3"s, tag, Wav(1).substr(0, 30), "\xFF\xFB\xFC\x00"s}) {
        EXPECT_THROW(LengthOf(bad), DataError);
    }
}

TEST(AudioSource, RunsItsCourseInRealTimeWithoutAHost) {
    TestApp app;
    app.WriteResource("bell.wav", Wav(1));
    const auto source = Spawn(R"({"components": {"AudioSource": {"clip": "bell"}}})")->GetComponent<AudioSource>();
    app.GetEngine().SetTimeScale(0);
    source->Play();
    app.Step(0.75);
    source->Pause();
    app.Step(5);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    app.Step(0.25);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Mirel::Platform
