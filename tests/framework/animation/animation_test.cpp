/*
 * Animator graphs, legacy clip players and skeletons are driven here by a clock that moves only
 * when a test steps it, so every pose and clip end can be computed in advance. The fixture writes
 * two clips, then builds one object whose child "Body" is what those clips move; most checks read
 * that child's x. A graph is written as a resource before the object naming it is spawned, and the
 * controller under test then wraps the component found on that object.
 */
#include "framework/animation/animation_controller.h"
#include "framework/animation/animator_controller.h"
#include "framework/animation/skeletal_animation_controller.h"
#include "sdk/sound/sound_hub.h"
#include "tests/support/test_app.h"
#include "tests/support/test_media.h"

namespace Mirel::Framework {
namespace {

using namespace Testing;

/// A clip that takes the x of the child "Body" from one value to another in a second.
std::string Slide(int from, int to) {
    // Only the second piece goes through Format, so its literal braces are doubled while those of
    // the first are single. Slide(1, 5) means x = 1 + 4t, for example 3 at half a second.
    return R"({"curves": [{"path": "Body", "component": "Transform", "field": "localPosition", "keys": [)" +
           Format(R"({{"time": 0, "value": {0}}}, {{"time": 1, "value": {1}}}]}}]}})", from, to);
}

struct Animations : testing::Test {
    Animations() {
        // The two clips are easy to tell apart in a mix: "open" runs from 1 to 5, while "far"
        // stays at 100 for its whole second.
        app.WriteResource("open.anim", Slide(1, 5));
        app.WriteResource("far.anim", Slide(100, 100));
    }

    // `components` is the inside of a JSON object, without its braces; the "}}" closes that object
    // and the whole template.
    void SpawnWith(const std::string& components) {
        object = Spawn(R"({"children": [{"name": "Body"}], "components": {)" + components + "}}");
    }

    // `others` is appended right after the Animator entry, so it has to begin with a comma. Each
    // call overwrites the same Graph resource.
    AnimatorController SpawnAnimator(std::string_view graph, const std::string& others = "") {
        app.WriteResource("Graph.animator", graph);
        SpawnWith(R"("Animator": {"controller": "Graph"})" + others);
        return AnimatorController(object->GetComponent<Animator>());
    }

    Transform& Body() const { return *object->GetTransform()->Find("Body"); }
    float X() const { return Body().LocalPosition().x; }

    TestApp app;
    Ref<SceneObject> object;
};

// With no "default" in the layer nothing plays until Play. At speed 2 a step of 0.25 moves the
// clip by 0.5, which gives 1 + 4 * 0.5 = 3.
TEST_F(Animations, AStateDrivesItsFieldsUntilItsClipEnds) {
    const auto animator = SpawnAnimator(R"({"layers": [{"states": {"open": "open", "close": "far"}}]})");
    EXPECT_EQ(animator.GetCurrentAnimationName(), "");
    EXPECT_EQ(animator.GetClipLength(HashName("open")), 1);
    EXPECT_EQ(animator.GetClipLength("close"), 0) << "that state's clip has another name";

    animator.Play("open");
    EXPECT_EQ(X(), 1);
    animator.SetSpeed(2);
    app.Step(0.25);
    EXPECT_EQ(X(), 3);
    app.Step(5);
    EXPECT_EQ(X(), 5);
    // Once the clip has ended the state no longer writes the field, so a position set by hand
    // survives the next step.
    Body().SetLocalPosition({9, 0, 0});
    app.Step();
    EXPECT_EQ(X(), 9);

    animator.Play("open");
    // The curve's target disappears while the clip is running, and the following frames must get
    // by without it. Only the loss of the animator itself makes Play throw.
    Body().Owner()->DestroyNow();
    app.StepFrames(2);
    object->DestroyNow();
    EXPECT_THROW(animator.Play("open"), NullError);
}

// The transition out of "hurt" has no condition, so it is taken when the clip has run out: "hurt"
// is still current after one second and gone a quarter later.
TEST_F(Animations, ParametersAndClipEndsLeadBetweenStates) {
    const auto animator = SpawnAnimator(R"({
        "parameters": {"hit": "Trigger", "pace": "Float"},
        "layers": [{"default": "idle",
            "states": {"idle": {"length": 1, "loop": true}, "hurt": {"length": 1}, "run": "open"},
            "transitions": [{"to": "hurt", "when": "hit"}, {"from": "hurt", "to": "idle"},
                            {"to": "run", "when": "pace", "above": 0.5}]}]})");
    const auto after = [&](double seconds) {
        app.RunFor(seconds, 0.25);
        return animator.GetCurrentAnimationName();
    };
    // A trigger that is reset before the next step leaves no trace, and 0.4 is under the limit of
    // 0.5, so two seconds later the loop is still idle.
    animator.SetTrigger("hit");
    animator.ResetTrigger("hit");
    animator.SetParameterValue("pace", 0.4f);
    EXPECT_EQ(after(2), "idle");
    animator.SetTrigger("hit");
    EXPECT_EQ(after(1), "hurt");
    EXPECT_EQ(after(0.25), "idle");
    animator.SetParameterValue("pace", 0.6f);
    // The name reported is the clip's, "open", and not that of the state "run". Two steps of 0.25
    // bring x to 3; a state restarted on each step would stand at 2.
    EXPECT_EQ(after(0.5), "open");
    EXPECT_EQ(X(), 3) << "a lasting condition must not restart the state";
}

// The second layer is blended over the first by its weight: 5 + (100 - 5) * 0.2 = 24. At weight 0
// it leaves the 5 untouched.
TEST_F(Animations, LayersMixByWeightAndIsPlayingReadsTheFirst) {
    const auto animator = SpawnAnimator(R"({"layers": [{"default": "a", "states": {"a": "open"}},
                                                       {"default": "b", "states": {"b": "far"}, "weight": 0}]})");
    app.Step(1);
    EXPECT_EQ(X(), 5);
    animator.SetLayerWeight(1, 0.2f);
    app.Step();
    EXPECT_FLOAT_EQ(X(), 24);
    // The layer index does not select the layer here: asking about layer 1 still answers for
    // "open", the clip of layer 0.
    EXPECT_TRUE(animator.IsPlaying(1, "open"));
    EXPECT_FALSE(animator.IsPlaying(1, "far"));
    EXPECT_EQ(animator.GetClipLength(1, "far"), 1);

    // Without a graph there are no layers and no clips, so setting a weight has to be harmless and
    // a length reads as 0.
    animator.Animator->SetController(nullptr);
    animator.SetLayerWeight(1, 1);
    EXPECT_EQ(animator.GetClipLength("open"), 0);
}

// The cases are, in order, a clip that does not exist, a default that names no state, a condition
// on an undeclared parameter and a curve without keys. The error must come while the object is
// being spawned, before anything is played.
TEST_F(Animations, MalformedGraphsAreRefusedWhenLoaded) {
    for (const char* layer : {
             R"({"states": {"a": "missing"}})",
             R"({"states": {"a": null}, "default": "b"})",
             R"({"states": {"a": null}, "transitions": [{"to": "a", "when": "unknown"}]})",
             R"({"states": {"a": {"curves": [{"component": "Transform", "field": "localScale", "keys": []}]}}})",
         }) {
        EXPECT_THROW(SpawnAnimator(R"({"layers": [)" + std::string(layer) + "]}"), DataError) << layer;
    }
}

// The queued clip takes over the speed set earlier, and it starts only when "open" has ended,
// after 0.5 seconds at speed 2.
TEST_F(Animations, LegacyClipsQueueFadeAndStop) {
    SpawnWith(R"("ClipPlayer": {"clips": ["open", "far"]})");
    const AnimationController clips(object->GetComponent<ClipPlayer>());
    clips.SetSpeed(2);
    clips.Play("open");
    EXPECT_EQ(clips.PlayQueued("far")->speed, 2);
    EXPECT_EQ(clips.PlayQueued("missing"), nullptr);
    app.Step(0.25);
    EXPECT_EQ(X(), 3);
    EXPECT_FALSE(clips.IsPlaying("far"));
    app.Step(0.25);
    EXPECT_TRUE(clips.IsPlaying("far"));
    EXPECT_FALSE(clips.IsPlaying("open"));

    clips.CrossFade("open", 0.25f);
    app.Step(0.125);
    // Halfway through the fade both clips weigh the same. "open" has moved by 0.125 * 2 = 0.25 and
    // stands at 2, so the mix with 100 is 51.
    EXPECT_EQ(X(), 51);
    app.Step(0.125);
    EXPECT_EQ(X(), 3);
    EXPECT_FALSE(clips.IsPlaying("far"));
    clips.Stop();
    app.Step(1);
    // Stopping leaves the last pose in place and does not return to the clip's start.
    EXPECT_EQ(X(), 3);
}

// The object carries only the UI kind of skeleton, so the other controller finds nothing to play
// on: its PlayAnimation throws, while the static name query answers with an empty string.
TEST_F(Animations, SkeletonsReportEachEndAndFollowTheirQueue) {
    app.WriteResource("Hero.skeleton", R"({"animations": {"idle": 1, "wave": 0.5}})");
    SpawnWith(R"("SkeletonGraphic": {"skeletonData": "Hero"})");
    const SkeletalAnimationUIController figure(object->GetTransform());
    EXPECT_EQ(figure.GetAnimationLength("wave"), 0.5f);
    EXPECT_THROW(figure.GetAnimationLength("fly"), ArgumentError);
    EXPECT_THROW(SkeletalAnimationController(object->GetTransform()).PlayAnimation("idle", true), NullError);
    EXPECT_EQ(SkeletalAnimationController::GetCurrentAnimationName(object->GetTransform()), "");

    std::string ends;
    figure.PlayAnimation("idle", true, [&] { ends += "i"; });
    // A loop of one second ends twice in 2.5 seconds. The third round is cut off by "wave" and
    // reports nothing.
    app.RunFor(2.5, 0.25);
    figure.PlayAnimation("wave", false, [&] { ends += "w"; });
    // Queued directly on the skeleton with a delay of 1, so "wave" is still current after 1.25
    // seconds although it lasts only 0.5. This idle has no callback, hence no third "i" in `ends`.
    object->GetComponent<Skeleton>()->AddAnimation(0, "idle", true, 1);
    app.RunFor(1.25, 0.25);
    EXPECT_EQ(figure.GetCurrentAnimationName(), "wave");
    app.RunFor(2, 0.25);
    EXPECT_EQ(figure.GetCurrentAnimationName(), "idle");
    EXPECT_EQ(ends, "iiw");

    // The callback replaces the animation that is just reporting its end and then destroys the
    // object, so the code that called it must not touch either afterwards.
    figure.PlayAnimation("wave", false, [&] {
        figure.PlayAnimation("idle", false);
        object->DestroyNow();
    });
    app.RunFor(1);
    EXPECT_FALSE(object);
}

// The stepped curve goes from 0 to 1 at one second and back at two. A change in either direction
// starts the sound, so the value acts as a switch and not as an on/off state.
TEST_F(Animations, EachFlipOfPlayOncePlaysTheSoundAndNoLoopIsLeftBehind) {
    const auto speaker = std::make_shared<TestSpeaker>();
    app.GetEngine().Provide<AudioOutput>(speaker);
    app.WriteResource("hum.wav", Wav(1));
    SoundHub::Instance().SetAudioOn(true);
    SpawnAnimator(R"({"layers": [{"default": "a", "states": {"a": {"curves": [
                      {"component": "AudioAnimation", "field": "PlayOnce", "stepped": true, "keys": [
                          {"time": 0, "value": 0}, {"time": 1, "value": 1}, {"time": 2, "value": 0}]}]}}}]})",
                  R"(, "AudioAnimation": {"audioPath": "hum", "isLoop": true, "volume": 0.5})");
    app.RunFor(0.75, 0.25);
    EXPECT_EQ(speaker->Heard(), "");
    app.RunFor(1, 0.25);
    EXPECT_EQ(speaker->started, std::vector<std::string>{"hum at 0.5, looping"});
    object->SetActive(false);
    EXPECT_EQ(speaker->Heard(), "") << "the first sound of a run has the id 0";

    object->SetActive(true);
    app.RunFor(3, 0.25);
    // Three looping sounds have been started by now, yet one is heard: a new start has to end the
    // loop before it.
    EXPECT_EQ(speaker->started.size(), 3u);
    EXPECT_EQ(speaker->Heard(), "hum");
}

}  // namespace
}  // namespace Mirel::Framework
