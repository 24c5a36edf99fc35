/*
 * Drives tweens by stepping the app's clock by hand and checks the values they pass through, their
 * default eases, sequencing, killing and shaking. The fixture counts completion callbacks, which
 * shows whether a tween finished or was merely stopped.
 */
#include "sdk/scene/tween_utils.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/toolkit/rect_transform.h"
#include "tests/support/test_app.h"
#include "tests/support/test_media.h"

namespace MirelSDK {
namespace {

using namespace Mirel::Testing;

struct TweenCalls : testing::Test {
    TestApp app;
    Ref<RectTransform> card = SceneObject::Create<RectTransform>("Card")->GetComponent<RectTransform>();
    int completions = 0;
    Action completed = [this] { ++completions; };
};

TEST_F(TweenCalls, ValuesPassThroughToTheirExactEnd) {
    std::vector<int> counted;
    int large = 0;
    float value = 0;
    TweenUtils::DoValueInt(0, 3, 1, [&](int n) { counted.push_back(n); }, completed);
    // The span of 4,000,000,001 overflows a 32-bit int, and a float cannot hold the end value
    // exactly, so both the arithmetic and the last step need care.
    TweenUtils::DoValueInt(-2'000'000'000, 2'000'000'001, 1, [&](int n) { large = n; });
    TweenUtils::DoValue(2, 0.1f, 1, [&](float v) { value = v; });
    app.RunFor(2, 0.125);
    // Steps of 0.125 give 0.375, 0.75, 1.125 and so on, rounded to the nearest integer. The eight
    // steps after the end add nothing.
    EXPECT_EQ(counted, (std::vector{0, 1, 1, 2, 2, 2, 3, 3}));
    EXPECT_EQ(large, 2'000'000'001);
    EXPECT_EQ(value, 0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenCalls, EachPropertyMovesWithItsDefaultEase) {
    const auto child = SceneObject::Create("Child")->GetTransform();
    const auto camera = child->Owner()->AddComponent<Camera>();
    const auto parent = SceneObject::Create("Parent")->GetTransform();
    parent->SetPosition({50, 0, 0});
    child->SetParent(parent);
    child->SetLocalRotation(FromEulerAngles({0, 0, 350}));
    TweenUtils::DOAnchorPos3D(card, {0, 8, 4}, 1);
    TweenUtils::DoPosition(child, {8, 0, 0}, 1);
    TweenUtils::DoLocalRotation(child, {0, 0, 30}, 1);
    TweenUtils::DoOrthographicSize(camera, 9, 1);
    app.Step(0.5);
    // Halfway through, the anchor has gone 0.75 of its way, as a quadratic ease-out does: 1 - 0.5
    // * 0.5.
    EXPECT_TRUE(IsNear(card->AnchoredPosition3D(), {0, 6, 3}));
    EXPECT_TRUE(IsNear(child->Position(), {2, 0, 0}));
    // The short way from 350 to 30 degrees is 40, and a quarter of it lands on 360. The long way
    // would be at 270.
    EXPECT_TRUE(IsNear(child->LocalRotation() * Vector3(1, 0, 0), {1, 0, 0})) << "it must turn the short way";
    EXPECT_EQ(camera->orthographicSize, 6);
}

TEST_F(TweenCalls, ATweenInASequenceStartsWhereTheLastEndedAndKillStopsItThere) {
    const auto sequence = TweenUtils::DoSequence();
    TweenUtils::SequenceAppend(sequence, TweenUtils::DoScale(card, Vector3(3), 1));
    TweenUtils::SequenceAppend(sequence, TweenUtils::DoScale(card, Vector3(5), 1, Ease::Linear, completed));
    TweenUtils::DoValue(0, 1, 3, nullptr, completed);
    app.Step(1.5);
    TweenUtils::Kill(card);
    app.RunFor(3);
    // The second tween reads its start when its turn comes, so half of 3 to 5 is 4. A start read
    // at creation would give 3.
    EXPECT_TRUE(IsNear(card->LocalScale(), Vector3(4)));
    // The one completion is that of the plain value tween; the killed scale tween must not report
    // one.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenCalls, AShakeKeepsToItsStrengthAndEndsWhereItBegan) {
    const Vector3 rest(5, 6, 7);
    card->SetLocalPosition(rest);
    const auto shake = TweenUtils::DoShakePosition(card, 1, {10, 2, 0});
    Vector3 reach(0);
    while (shake->IsActive()) {
        app.Step();
        reach = glm::max(reach, glm::abs(card->LocalPosition() - rest));
    }
    // Going beyond 2 on x shows that each axis uses its own strength.
    EXPECT_TRUE(reach.x > 2 && reach.x <= 10 && reach.y > 0 && reach.y <= 2 && reach.z == 0);
    EXPECT_EQ(card->LocalPosition(), rest);
}

}  // namespace
}  // namespace MirelSDK
