#include "platform/media/sequence.h"
#include "tests/support/test_app.h"
#include "tests/support/test_media.h"

namespace Mirel::Platform {
namespace {

struct Tweens : testing::Test {
    std::shared_ptr<Tween> Noted(const std::string& name, float duration) {
        return Tween::Start(duration, nullptr)->OnComplete([this, name] { completed += name; });
    }

    Testing::TestApp app;
    std::string completed;
};

TEST(Eases, GoFromZeroToOneWithoutAJump) {
    ForEachEnumerator<Ease>([](std::string_view name, Ease ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05) << name << " at " << i;
        }
    });
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_NEAR(Eased(Ease::InBack, 0.42f), -0.1, 0.001);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75, 0.001);
}

TEST_F(Tweens, RunOnScaledTimeAndCompleteOnce) {
    std::vector<float> steps;
    Tween::Start(1, [&](float progress) { steps.push_back(progress); })->SetEase(Ease::Linear)->OnComplete([&] {
        completed += "a";
    });
    app.GetEngine().SetTimeScale(0.5f);
    app.RunFor(4.5, 0.75);
    EXPECT_EQ(steps, (std::vector<float>{0.375f, 0.75f, 1}));
    EXPECT_EQ(completed, "a");
}

TEST_F(Tweens, ASequenceCompletesEveryMemberInOrderEvenInOneLongFrame) {
    const auto outer = Sequence::Start(), inner = Sequence::Start();
    outer->OnComplete([&] { completed += "!"; });
    outer->Append(Noted("a", 0.1f));
    outer->Append(inner);
    inner->AppendInterval(1);
    inner->Append(Noted("b", 0.1f));
    outer->Append(Noted("c", 0));
    inner->Append(outer);
    outer->Append(outer);

    app.Step(0.5);
    EXPECT_EQ(completed, "a");
    app.Step(10);
    EXPECT_EQ(completed, "abc!");
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(Tweens, EndWithoutCompletingWhenKilledOrphanedOrThrowing) {
    const auto object = SceneObject::Create("Target");
    Noted("orphan", 1)->SetTarget(object);
    Tween::Start(1, [](float) { throw StateError("jammed"); })->OnComplete([&] { completed += "jammed"; });
    const auto sequence = Sequence::Start();
    sequence->OnComplete([&] { completed += "sequence"; });
    sequence->Append(Tween::Start(1, [sequence](float) { sequence->Kill(); }));
    sequence->Append(Noted("member", 1));
    Noted("bystander", 1);
    object->DestroyNow();

    app.RunFor(10, 5);
    EXPECT_EQ(completed, "bystander");
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_EQ(sequence.use_count(), 1) << "its own callback still holds it";
}

TEST_F(Tweens, AnEndlessChainTakesOneStepAFrame) {
    int rounds = 0;
    Action again = [&] {
        ++rounds;
        Tween::Start(0, nullptr)->OnComplete(again);
    };
    again();
    app.StepFrames(3);
    EXPECT_EQ(rounds, 4);
}

}  // namespace
}  // namespace Mirel::Platform
