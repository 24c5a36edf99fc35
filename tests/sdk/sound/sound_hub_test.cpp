/*
 * Plays small generated clips through the sound hub into a test speaker and checks what is heard,
 * which ids sounds get and what they leave behind. The fixture installs the clips, provides the
 * speaker and switches both kinds of sound on. Time moves only through `Step`, which runs an
 * engine frame and then updates the hub. Scene object counts and content reference counts serve as
 * the measure of clean-up.
 */
#include "sdk/sound/sound_hub.h"

#include "platform/content/content_assets.h"
#include "tests/support/test_app.h"
#include "tests/support/test_media.h"

namespace MirelSDK {
namespace {

using namespace Mirel::Testing;

constexpr const char* Click = "Assets/click.wav";
constexpr const char* Day = "Assets/day.wav";
constexpr const char* Night = "Assets/night.wav";

struct Sounds : testing::Test {
    Sounds() {
        app.InstallContent({{Click, Wav(2)}, {Day, Wav(1)}, {Night, Wav(1)}, {"Assets/damaged.wav", "RIFF"}});
        app.GetEngine().Provide<AudioOutput>(speaker);
        hub.AudioOn = hub.MusicOn = true;
    }

    // The hub is updated by hand after the engine's frame, so it works with the time that frame
    // has just added.
    void Step(double seconds = TestApp::FrameSeconds) {
        app.Step(seconds);
        hub.Update();
    }

    // Needs the id of a sound that still exists, since the result of the lookup is dereferenced
    // unchecked.
    Ref<AudioSource> SourceOf(int id) const { return dynamic_cast<SoundBase&>(*hub.GetSound(id)).AudioSource(); }

    TestApp app;
    std::shared_ptr<TestSpeaker> speaker = std::make_shared<TestSpeaker>();
    SoundHub& hub = SoundHub::Instance();
};

// Stands outside the fixture because that switches both kinds on. A refused sound answers -1 and
// must not create a scene object either.
TEST(SoundHub, StartsSwitchedOff) {
    const TestApp app;
    SoundHub& hub = SoundHub::Instance();
    for (const int id : {hub.PlayAudio2D(Click), hub.PlayAudio3D({}, Click), hub.PlayAudio3DFollow({}, Click, true, 1),
                         hub.PlayMusic(Day)}) {
        EXPECT_EQ(id, -1);
    }
    EXPECT_EQ(Engine::Current().GetScene().ObjectCount(), 0u);
}

TEST_F(Sounds, MusicKeepsItsIdAndEachSwitchTouchesOnlyItsOwnKind) {
    EXPECT_EQ(hub.PlayAudio2D(Click, false, 0.5f), 0);
    EXPECT_EQ(hub.PlayMusic(Day), 1);
    // A new track replaces the one before under the same id, so the next effect gets 2, not 3.
    EXPECT_EQ(hub.PlayMusic(Night), 1);
    EXPECT_EQ(hub.PlayAudio3D({}, Click), 2);
    EXPECT_EQ(speaker->started,
              (std::vector<std::string>{"click at 0.5", "day at 1, looping", "night at 1, looping", "click at 1"}));

    hub.SetMusicOn(false);
    EXPECT_EQ(speaker->Heard(), "click click");
    // Of the two clicks only the one with id 0 falls silent. The night track comes back because
    // music was switched off, not stopped.
    hub.Pause(0);
    hub.SetMusicOn(true);
    EXPECT_EQ(speaker->Heard(), "click night");
    hub.SetAudioOn(false);
    EXPECT_EQ(speaker->Heard(), "night");
    hub.SetAudioOn(true);
    // A minute outlasts both clicks, even the paused one, while the looping music plays on.
    Step(60);
    EXPECT_EQ(speaker->Heard(), "night");
    EXPECT_FALSE(hub.GetSound(0));
}

// The click lasts 2 s. At half speed the steps add 0.5 s and 1.25 s, which makes 1.75 s and leaves
// the sound alive; the last step adds 0.25 s and reaches 2 s. The pause in between does not stop
// this count.
TEST_F(Sounds, AnEffectEndsAfterItsLengthInScaledTimeEvenWhilePaused) {
    const int id = hub.PlayAudio2D(Click);
    app.GetEngine().SetTimeScale(0.5f);
    Step(1);
    hub.Pause(id);
    Step(2.5);
    EXPECT_TRUE(hub.GetSound(id));
    Step(0.5);
    EXPECT_FALSE(hub.GetSound(id));
}

TEST_F(Sounds, StayAtTheirPointOrFollowTheirTargetWhileItLasts) {
    const auto target = SceneObject::Create("Bee")->GetTransform();
    const auto placed = SourceOf(hub.PlayAudio3D({1, 2, 3}, Click));
    const auto following = SourceOf(hub.PlayAudio3DFollow(target, Click, true, 1));
    target->SetPosition({4, 5, 6});
    Step();
    // With its target gone, the following sound has to stay at the last point it was given instead
    // of failing or jumping.
    target->Owner()->DestroyNow();
    Step();
    EXPECT_TRUE(IsNear(placed->GetTransform()->Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(following->GetTransform()->Position(), {4, 5, 6}));
    EXPECT_EQ(following->GetTransform()->Path(), "AudioParent/AudioSound");
    EXPECT_EQ(following->spatialBlend, 1);
}

TEST_F(Sounds, AMissingOrDamagedClipIsLoggedAndNeverPlays) {
    const int once = hub.PlayAudio2D("Assets/none.mp3");
    EXPECT_EQ(app.TakeErrors(), std::vector<std::string>{"AudioClip is null:Assets/none.mp3"});
    const int looping = hub.PlayAudio2D("Assets/damaged.wav", true);
    // Only the last error is compared, so a damaged clip may log others before it.
    EXPECT_EQ(app.TakeErrors().back(), "AudioClip is null:Assets/damaged.wav");
    hub.Stop(looping);
    Step();
    EXPECT_FALSE(hub.GetSound(once));
    // Without a clip the effect that plays once is gone after one update, but the looping one
    // outlives even `Stop` and goes only with `StopAll`.
    EXPECT_TRUE(hub.GetSound(looping));
    hub.StopAll(SoundType::Audio);
    EXPECT_FALSE(hub.GetSound(looping));
    EXPECT_EQ(ContentAssets::Current().ReferenceCount("Assets/damaged.wav"), 0);
    EXPECT_TRUE(speaker->started.empty());
}

TEST_F(Sounds, HoweverTheyEndTheyLeaveNoObjectAndNoReference) {
    // The click loops, so it could not run out by itself if resuming brought it back after the
    // stop.
    const auto stopThenResume = [&] {
        const int id = hub.PlayAudio2D(Click, true);
        hub.Stop(id);
        hub.UnPause(id);
    };
    const std::pair<const char*, Action> endings[] = {
        {"running out", [&] { Step(2); }},
        {"a pause of all", [&] { hub.PauseAll(SoundType::Audio); }},
        {"a stop of all", [&] { hub.StopAll(SoundType::Audio); }},
        {"a release", [&] { hub.Release(); }},
        {"a stop that is resumed", [&] { stopThenResume(), Step(2); }},
    };
    // Asking for the parent first makes sure that its object is part of the count that the endings
    // are compared with.
    hub.AudioParent();
    const size_t objects = app.GetEngine().GetScene().ObjectCount();
    for (const auto& [name, end] : endings) {
        for (int round = 0; round < 20; ++round) {
            hub.PlayAudio2D(Click);
            hub.PlayMusic(round % 2 ? Day : Night);
        }
        // Each of the 20 clicks holds its own reference. The exact count also shows that the
        // ending before left none.
        EXPECT_EQ(ContentAssets::Current().ReferenceCount(Click), 20);
        hub.Stop(hub.PlayMusic(Day));
        end();
        Step();
        Step();
        EXPECT_EQ(app.GetEngine().GetScene().ObjectCount(), objects) << name;
        for (const char* path : {Click, Day, Night})
            EXPECT_EQ(ContentAssets::Current().ReferenceCount(path), 0) << name;
        EXPECT_EQ(speaker->Heard(), "") << name;
    }
}

}  // namespace
}  // namespace MirelSDK
