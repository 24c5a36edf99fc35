#pragma once

#include <set>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/base/format.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/object_template.h"
#include "platform/media/audio_output.h"

namespace Mirel::Testing {

/// A new instance of the template written in `json`, which may name built-in resources.
inline Platform::Ref<Platform::SceneObject> Spawn(std::string json) {
    using namespace Platform;
    return ObjectTemplate::Decode({"Spawned.template", std::move(json), BuiltInResources::Current()})->Instantiate();
}

inline testing::AssertionResult IsNear(Platform::Vector3 actual, Platform::Vector3 expected) {
    if (glm::distance(actual, expected) < 0.005f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Platform::Format("it is ({0}, {1}, {2})", actual.x, actual.y, actual.z);
}

/// A WAV file of that many seconds.
inline Platform::Bytes Wav(double seconds) {
    const auto word = [](uint32_t n) { return Platform::Bytes{char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; };
    const auto size = static_cast<uint32_t>(seconds * 8000);
    return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(0x10001) + word(8000) + word(8000) + word(0x80001) +
           "data" + word(size) + Platform::Bytes(size, '\x80');
}

/// A loudspeaker that tells what can be heard.
class TestSpeaker final : public Platform::AudioOutput {
public:
    std::unique_ptr<Platform::AudioVoice> Play(const std::shared_ptr<const Platform::AudioClip>& clip, float volume,
                                               bool loop) override {
        started.push_back(Platform::Format("{0} at {1}{2}", clip->Name(), volume, loop ? ", looping" : ""));
        return std::make_unique<Voice>(*this, clip->Name());
    }

    /// The names of the clips that are neither stopped nor paused, in alphabetical order and joined by spaces.
    std::string Heard() const {
        std::string all;
        for (const std::string& name : _heard) all += (all.empty() ? "" : " ") + name;
        return all;
    }

    std::vector<std::string> started;

private:
    struct Voice final : Platform::AudioVoice {
        Voice(TestSpeaker& owner, std::string clip) : speaker(owner), name(std::move(clip)) { SetPaused(false); }
        ~Voice() override { SetPaused(true); }

        void SetVolume(float) override {}
        void SetPaused(bool pause) override {
            if (std::exchange(paused, pause) == pause) return;
            pause ? speaker._heard.erase(speaker._heard.find(name)) : speaker._heard.insert(name);
        }

        TestSpeaker& speaker;
        std::string name;
        bool paused = true;
    };

    std::multiset<std::string> _heard;
};

}  // namespace Mirel::Testing
