/*
 * Feeds damaged copies of the project's resources, and of a few handmade ones, to the decoders and
 * plays whatever still decodes. Each test hands a round to Run, which gives it a new launch with
 * an empty canvas and accepts a DataError as a refusal, while any other exception gets past it.
 * Within a round, Decode turns the mutated bytes into an asset, Show hangs a template under the
 * canvas, and Play drives frames and touches over the result.
 */
#include <gtest/gtest.h>

#include "framework/locale/locale_manager.h"
#include "platform/base/files.h"
#include "platform/media/animator.h"
#include "platform/media/skeleton.h"
#include "platform/media/texture.h"
#include "platform/toolkit/draw_list.h"
#include "platform/toolkit/text.h"
#include "tests/support/mutator.h"
#include "tests/support/test_canvas.h"
#include "tests/support/test_media.h"
#include "tools/packer/release.h"

namespace Mirel::Testing {
namespace {

using namespace Platform;
using namespace std::string_literals;

// The project's views do not use every component, and nothing in them scrolls.
const std::string Widgets = R"({"components": {"RectTransform": {"sizeDelta": [900, 900]}}, "children": [
  {"name": "List", "components": {"RectTransform": {"sizeDelta": [400, 400], "pivot": [0.5, 0.5]}, "Graphic": {},
    "RectMask": {}, "ScrollRect": {"content": "Grid", "movementType": 1, "elasticity": 0.1, "inertia": true,
      "decelerationRate": 0.1, "scrollSensitivity": 9, "verticalScrollbar": "Bar", "verticalScrollbarVisibility": 2}},
   "children": [
    {"name": "Grid", "components": {"RectTransform": {}, "SizeFitter": {"verticalFit": 2, "horizontalFit": 2},
      "GridLayout": {"cellSize": [200, 300], "spacing": [5, 5], "constraint": 1, "constraintCount": 2,
        "childAlignment": 4}},
     "children": [{"from": "Common/UIButton"}, {"from": "Common/UIButton"}, {"from": "Common/UIButton"}]},
    {"name": "Bar", "components": {"RectTransform": {"anchoredPosition": [300, 0]}, "Image": {},
      "Scrollbar": {"handleRect": "Handle", "direction": 2, "size": 0.2, "value": 1}},
     "children": [{"name": "Handle", "components": {"RectTransform": {}}}]}]},
  {"name": "Row", "components": {"RectTransform": {"anchoredPosition": [0, 300], "localRotation": [0, 0, 5]},
    "Canvas": {"mode": 0, "sortingOrder": 1}, "HorizontalLayout": {"spacing": 4, "controlChildWidth": true}},
   "children": [
    {"components": {"RectTransform": {}, "Image": {}, "Slider": {"value": 0.5, "direction": 1},
      "LayoutElement": {"minWidth": 10, "preferredWidth": 90, "flexibleWidth": 1}}},
    {"components": {"RectTransform": {}, "Toggle": {"isOn": true, "transition": 1},
      "Text": {"text": "Two words", "fontSize": 40, "minFontSize": 8, "alignment": 4, "wrap": true}}}]},
  {"components": {"Camera": {"orthographic": false, "fieldOfView": 60, "nearClipPlane": 0.3},
    "ParticleSystem": {"duration": 1, "loop": true}, "SortingLayerGroup": {}, "Renderer": {"sortingOrder": 2}}}]})";

// Animations splices this text into a graph as the value of state "a", so it has to remain one
// complete JSON object.
const std::string Clip = R"({"length": 0.3, "loop": true, "curves": [
  {"component": "Transform", "field": "localScale", "stepped": false,
   "keys": [{"time": 0, "value": [0, 0, 1]}, {"time": 0.3, "value": [1, 1, 1], "ease": 5}]},
  {"path": "", "component": "Image", "field": "color", "keys": [{"time": 0.1, "value": "#FF8000"}]}]})";

struct MutatedAssets : testing::Test {
    /// The project's own resources of one kind.
    static std::vector<std::string> Resources(std::string_view extension) {
        std::vector<std::string> found;
        for (const auto& [path, bytes] : Packer::ReadAssetFiles(SourceFolder() / "assets/resources")) {
            if (path.ends_with(extension)) found.push_back(bytes);
        }
        return found;
    }

    /// Runs each round in a new launch. It may end in a `DataError` and in nothing else, and not every round may.
    void Run(uint64_t rounds, const Callback<Mutator&>& round) {
        // Counts the rounds that reached their end. If every mutation were refused, nothing
        // decoded would ever be played and the test would pass without testing much.
        int completed = 0;
        ForEachSeed(rounds, [&](Mutator& mutator) {
            app.Relaunch();
            ShowCanvas(app, "");
            DrawList::Current();
            try {
                round(mutator);
                ++completed;
            } catch (const DataError&) {
                // Refused.
            }
            // Damaged assets may well log errors while they play. They are taken and dropped after
            // finished and refused rounds alike, since only exceptions matter here.
            app.TakeErrors();
        });
        EXPECT_GT(completed, 0);
    }

    template <class T>
    static std::shared_ptr<T> Decode(Bytes bytes) {
        // The built-in resources are asked for at each call, because every round runs in a launch
        // of its own.
        return T::Decode({"Mutated", std::move(bytes), BuiltInResources::Current()});
    }

    // Needs an active object named Canvas, which Run puts up before it calls the round.
    static Ref<SceneObject> Show(std::string view) {
        const auto decoded = Decode<ObjectTemplate>(std::move(view));
        return decoded->Instantiate(FindActive("Canvas")->GetTransform());
    }

    /// Short and long frames, with a drag from the middle of the screen and a tap somewhere.
    void Play(Mutator& mutator) {
        app.Step();
        // The middle of a 1000 by 1000 screen, which is also why the tap below draws both
        // coordinates from Below(1000). The two moves add up to {30, 240}, a mostly vertical drag.
        Finger(app).PressAt({500, 500}).MoveBy({0, 40}).MoveBy({30, 200}).Release();
        TapAt(app, Vector2{mutator.Below(1000), mutator.Below(1000)});
        app.RunFor(0.6, 0.3);
    }

    TestApp app;
};

TEST_F(MutatedAssets, Templates) {
    std::vector views = Resources(".template");
    // Adds half as many copies of Widgets as there are project templates, so that they make up
    // about a third of the list: 40 templates get 20 copies, 20 of 60 entries. The count is worked
    // out before the insertion changes the size.
    views.insert(views.end(), views.size() / 2, Widgets);
    // Widgets must decode as written. Otherwise its mutants would be refused for a mistake in the
    // text above and its components would go untested.
    ASSERT_NO_THROW(Decode<ObjectTemplate>(Widgets));
    Run(200, [&](Mutator& mutator) {
        Show(mutator.MutateJson(mutator.Pick(views), views));
        Play(mutator);
    });
}

TEST_F(MutatedAssets, Scenes) {
    const std::vector scenes = Resources(".scene"), views = Resources(".template");
    Run(60, [&](Mutator& mutator) {
        Decode<SceneFile>(mutator.MutateJson(mutator.Pick(scenes), views))->Open();
        Play(mutator);
    });
}

TEST_F(MutatedAssets, Animations) {
    std::vector graphs = Resources(".animator");
    // Wraps Clip in a graph of one layer, whose only state is "a" and whose only transition leads
    // from "a" back to itself.
    graphs.push_back(R"({"layers": [{"default": "a", "weight": 1, "transitions": [{"from": "a", "to": "a"}],
                                     "states": {"a": )" +
                     Clip + "}}]}");
    const std::string figure = R"({"animations": {"idle": 0.1, "wave": 0.8}})";
    Run(150, [&](Mutator& mutator) {
        // The button itself is not mutated, it only carries the animation. SkeletonGraphic is
        // added here, while the Animator used below has to come with Common/UIButton.
        const auto button = Show(R"({"from": "Common/UIButton", "components": {"SkeletonGraphic": {}}})");
        if (mutator.OneIn(4)) {
            const auto skeleton = button->GetComponent<SkeletonGraphic>();
            skeleton->skeletonData = Decode<SkeletonData>(mutator.MutateJson(figure));
            // A mutation can rename or drop an animation and still leave data that decodes, so
            // each one is looked up before it is played.
            if (skeleton->FindAnimation("idle")) skeleton->SetAnimation(0, "idle", true);
            if (skeleton->FindAnimation("wave")) skeleton->AddAnimation(0, "wave", true);
        } else {
            const auto animator = button->GetComponent<Animator>();
            animator->SetController(Decode<AnimatorGraph>(mutator.MutateJson(mutator.Pick(graphs), graphs)));
            // A mutated graph may decode without a single clip, and then there is nothing to pick
            // from.
            if (const auto& clips = animator->Controller()->Clips(); !clips.empty()) {
                animator->Play(mutator.Pick(clips)->Name());
            }
        }
        Play(mutator);
    });
}

TEST_F(MutatedAssets, SoundsAndPictures) {
    // The s suffix builds the string from the literal's full length and so keeps the zero byte,
    // where a plain character pointer would end at it. With the 413 bytes of filler a frame has
    // 417 bytes.
    const Bytes mp3Frame = "\xFF\xFB\x90\x00"s + Bytes(413, 'x');
    // Three ways for a sound to begin: a WAV file, bare MP3 frames, and a frame behind an ID3 tag.
    // The tag gives its size as 2, which is the "xx" after it; x is no hex digit, so the escape
    // ends before it.
    const Bytes sounds[] = {Wav(0.01), mp3Frame + mp3Frame, "ID3\x04\0\0\0\0\0\x02xx"s + mp3Frame};
    // The PNG header promises 16 by 16 pixels, but only filler follows. A width can therefore be
    // read although there are no pixels to decode.
    const Bytes picture = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10"s + Bytes(200, 'x');
    Run(300, [&](Mutator& mutator) {
        if (mutator.OneIn(4)) {
            // A mutation may hit the size in the header. Such a picture has to be refused, not
            // decoded into a texture without width.
            EXPECT_GT(Decode<Texture>(mutator.MutateBytes(picture))->Width(), 0);
        } else {
            const float length = Decode<AudioClip>(mutator.MutateBytes(mutator.Pick(sounds)))->Length();
            // Infinity would pass the comparison with 0, so finiteness is asked for as well.
            EXPECT_TRUE(std::isfinite(length) && length >= 0) << length;
        }
    });
}

TEST_F(MutatedAssets, TextTables) {
    using Framework::LocaleManager;
    const std::string table =
        R"([{"key": "title", "value": "Level {0}\n<b>is done</b>, 恭喜"}, {"key": "ok", "value": "OK"}])";
    const std::string relatives[] = {ReadFile(SourceFolder() / "assets/resources/Locale/zh.json")};
    Run(100, [&](Mutator& mutator) {
        // The table must be in place before Init, so that the manager loads the mutated one for
        // English.
        app.WriteResource("Locale/en.json", mutator.MutateJson(table, relatives));
        LocaleManager::Init({SystemLanguage::English});
        const auto label = Show(R"({"from": "Common/UILabel"})")->GetComponent<Text>();
        // The mutation may have changed or removed "title", so whatever GetText answers goes on a
        // label and is laid out for one frame.
        label->SetText(LocaleManager::GetText("title", Framework::Locale::GROUP_LOADING));
        app.Step();
    });
}

}  // namespace
}  // namespace Mirel::Testing
