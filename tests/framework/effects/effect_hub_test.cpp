/*
 * Effects are played from small templates and followed until their objects and template references
 * are gone. Each effect is described by a data record whose type decides where it is placed: in
 * the world, relative to a target or on a bone. The hub is updated by hand after each step of the
 * app, so a test knows exactly how many updates an effect has lived through.
 */
#include "framework/effects/effect_hub.h"

#include "platform/content/content_assets.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_app.h"
#include "tests/support/test_media.h"

namespace Mirel::Framework {
namespace {

using namespace Testing;

struct Effects : testing::Test {
    Effects() {
        // Burst lasts as long as its slowest active part: 0.5 + 1 = 1.5 seconds against 1.2. Its
        // third part would loop forever, but it is inactive and must not count.
        app.InstallContent({
            {"Assets/Plain.template", "{}"},
            {"Assets/Fire.template", R"({"components": {"ParticleSystem": {"loop": true}}})"},
            {"Assets/Burst.template", R"({"children": [
                {"components": {"ParticleSystem": {"startDelay": 0.5, "duration": 1}}},
                {"components": {"ParticleSystem": {"duration": 1.2}}},
                {"components": {"ParticleSystem": {"loop": true}}, "active": false}]})"},
        });
        app.Step(1);
    }

    // A duration of 0 leaves the lifetime to the template's particles.
    template <class Data = EffectWorldData>
    static std::shared_ptr<Data> Record(const std::string& name, float duration = 0) {
        auto data = std::make_shared<Data>();
        data->effectPath = "Assets/" + name + ".template";
        data->duration = duration;
        return data;
    }

    // Does in two calls what tests otherwise get from hub.Play, which returns only an id; here the
    // entity itself is needed to look at its transform.
    std::shared_ptr<EffectEntityBase> Play(std::shared_ptr<EffectDataBase> data) {
        auto entity = EffectHub::Create(std::move(data));
        hub.AddEffect(entity);
        return entity;
    }

    void Step(double seconds) {
        app.Step(seconds);
        hub.Update();
    }

    TestApp app;
    EffectHub& hub = EffectHub::Instance();
};

TEST_F(Effects, LastTheirDurationOrAsLongAsTheirParticlesInRealTime) {
    // Effects run on real time, so a stopped game clock must not hold them up.
    app.GetEngine().SetTimeScale(0);
    // Lifetimes in updates of 0.25 seconds: a duration of 2 makes 8, the 1.5 of Burst makes 6, and
    // Plain, without particles, goes at the first update. Fire without a duration never ends, and
    // 100 is just where the loop below gives up.
    const std::tuple<const char*, float, int> cases[] = {
        {"Fire", 2, 8}, {"Burst", 0, 6}, {"Plain", 0, 1}, {"Fire", 0, 100}};
    for (const auto& [name, duration, quarters] : cases) {
        const auto effect = Play(Record(name, duration));
        int lived = 0;
        for (; effect->Transform && lived < 100; ++lived) Step(0.25);
        EXPECT_EQ(lived, quarters) << name;
    }
}

TEST_F(Effects, ArePlacedInTheWorldByATargetOrOnABone) {
    const auto hero = Spawn(R"({"name": "Hero", "children": [{"name": "Hand"}],
                                "components": {"Transform": {"localScale": [2, 2, 2]}}})")
                          ->GetTransform();
    const auto world = Record("Fire");
    world->Position = {1, 2, 3};
    EXPECT_TRUE(IsNear(Play(world)->Transform->Position(), {1, 2, 3}));

    for (const bool follow : {false, true}) {
        const auto local = Record<EffectLocalData>("Fire");
        local->Target = hero;
        local->LocalPosition = {1, 0, 0};
        local->Follow = follow;
        // The previous round left the hero at y = 7, so it is put back before the effect is
        // placed. The hero's scale of 2 turns the local offset of 1 into 2. Only the following
        // effect takes part in the move up.
        hero->SetPosition({0, 0, 0});
        const auto effect = Play(local);
        hero->SetPosition({0, 7, 0});
        Step(1);
        EXPECT_TRUE(IsNear(effect->Transform->Position(), {2, follow ? 7 : 0, 0}));
    }

    // A bone that cannot be found falls back to the target itself. The hero still stands at y = 7
    // from the loop above.
    for (const auto& [bone, parent] : {std::pair{"Hand", "Hero/Hand"}, {"Tail", "Hero"}, {"", "Hero"}}) {
        const auto attached = Record<EffectBoneData>("Fire", 1);
        attached->Target = hero;
        attached->BornName = bone;
        attached->LocalPosition = {1, 0, 0};
        const auto effect = Play(attached);
        EXPECT_EQ(effect->Transform->Parent()->Path(), parent);
        EXPECT_TRUE(IsNear(effect->Transform->Position(), {2, 7, 0}));
    }
    // The target goes while effects are still attached to it, and the next update has to cope with
    // that.
    hero->Owner()->DestroyNow();
    Step(2);
}

// A missing template still uses up an id, and that id can be switched and expire like any other.
// An id that was never given out is ignored.
TEST_F(Effects, AMissingTemplateIsLoggedAndABadRecordThrows) {
    const FacadeLog log;
    EXPECT_EQ(hub.Play(Record("None", 1)), 1);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"LoadEffect fail:Assets/None.template"});
    hub.SetActive(1, false);
    hub.RemoveEffect(99);
    Step(2);

    // The plain base record names no kind that can be created. Given the bone kind, it fails again
    // because the record is not of the matching data type.
    const auto bare = Record<EffectDataBase>("Fire");
    EXPECT_THROW(hub.Play(bare), ArgumentError);
    bare->effectType = EffectType::TargetBone;
    EXPECT_THROW(hub.Play(bare), TypeMismatchError);
    EXPECT_EQ(app.GetEngine().GetScene().ObjectCount(), 0u);
}

// Each round ends its three effects in different ways: removal while hidden, Burst running out,
// and Release for the looping Fire. Ids go on rising across Release, so round 2 starts at 3 * 2 +
// 1 = 7.
TEST_F(Effects, HoweverTheyEndTheyLeaveNoObjectAndNoReference) {
    for (int round = 0; round < 20; ++round) {
        const int hidden = hub.Play(Record("Fire"));
        EXPECT_EQ(hidden, 3 * round + 1);
        hub.Play(Record("Fire"));
        hub.Play(Record("Burst"));
        hub.SetActive(hidden, false);
        hub.RemoveEffect(hidden);
        Step(2);
        // A further frame lets objects that were destroyed during the update actually leave the
        // scene before they are counted.
        app.Step();
        EXPECT_EQ(app.GetEngine().GetScene().ObjectCount(), 1u);
        EXPECT_EQ(ContentAssets::Current().ReferenceCount("Assets/Fire.template"), 1);
        hub.Release();
    }
    app.Step();
    EXPECT_EQ(app.GetEngine().GetScene().ObjectCount(), 0u);
    EXPECT_EQ(ContentAssets::Current().ReferenceCount("Assets/Fire.template"), 0);
    EXPECT_EQ(ContentAssets::Current().ReferenceCount("Assets/Burst.template"), 0);
}

}  // namespace
}  // namespace Mirel::Framework
