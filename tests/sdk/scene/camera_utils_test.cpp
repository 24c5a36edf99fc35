/*
 * Checks the conversions between world, screen, viewport and UI coordinates, and which camera they
 * use. The fixture fixes the screen at 1000 by 2000 pixels, so expected values can be worked out
 * by hand. Each test spawns its cameras first, since the conversions read whichever camera is
 * current at the call.
 */
#include "sdk/scene/camera_utils.h"

#include "platform/device/screen.h"
#include "platform/toolkit/rect_transform.h"
#include "tests/support/test_app.h"
#include "tests/support/test_media.h"

namespace MirelSDK {
namespace {

using namespace Mirel::Testing;

struct CameraPoints : testing::Test {
    CameraPoints() { Screen::Current().Resize(1000, 2000); }

    static Ref<Camera> SpawnMain() {
        return Spawn(
                   R"({"tag": "MainCamera", "components": {"Camera": {}, "Transform": {"localPosition": [0, 0, -10]}}})")
            ->GetComponent<Camera>();
    }

    TestApp app;
};

TEST_F(CameraPoints, TheWorldCameraFallsBackOnTheMainOne) {
    EXPECT_THROW(CameraUtils::WorldPointToScreenPoint({}), NullError);
    const auto main = SpawnMain(), chosen = SceneObject::Create("Chosen")->AddComponent<Camera>();
    CameraUtils::SetWorldCamera(chosen);
    EXPECT_EQ(CameraUtils::WorldCamera(), chosen);
    chosen->DestroyNow();
    EXPECT_EQ(CameraUtils::WorldCamera(), main);
}

TEST_F(CameraPoints, GoBetweenWorldAndScreenInBothProjections) {
    const auto camera = SpawnMain();
    CameraUtils::WorldCameraToOrthographic();
    // The camera sees 8 units up and down and, at an aspect of 0.5, 4 units sideways. So x = 4 is
    // the right edge, 1000, and y = -4 is a quarter of the height, 500. Depth 30 plays no part.
    EXPECT_EQ(CameraUtils::WorldPointToScreenPoint({4, -4, 30}), Vector2(1000, 500));
    EXPECT_TRUE(IsNear(CameraUtils::ScreenPointToViewportPoint({250, 1000}), {0.25f, 0.5f, 0}));

    CameraUtils::WorldCameraToPerspective(90);
    // At 90 degrees and depth 10 the half height is 10 and the half width 5; z is -10 + 10 = 0.
    EXPECT_TRUE(IsNear(CameraUtils::ScreenPointToWorldPoint({1000, 2000}, 10), {5, 10, 0}));
    camera->GetTransform()->SetRotation(FromEulerAngles({20, 40, 10}));
    const Vector3 world = CameraUtils::ScreenPointToWorldPoint({300, 700}, 25);
    EXPECT_TRUE(IsNear(camera->WorldToScreenPoint(world), {300, 700, 25}));
}

TEST_F(CameraPoints, AScreenPointLandsOnTheTiltedRectangleUnderIt) {
    const auto rect = SceneObject::Create<RectTransform>("Card")->GetComponent<RectTransform>();
    rect->SetPosition({1, 2, 3});
    rect->SetRotation(FromEulerAngles({30, 20, 0}));
    // Local z is 0, so the point lies in the card's plane, and a screen point can lead back to it.
    const Vector3 point = rect->TransformPoint({2, -1, 0});
    const auto perspective = SpawnMain(), orthographic = SpawnMain();
    orthographic->orthographic = true;
    for (const auto& camera : {Ref<Camera>(), perspective, orthographic}) {
        CameraUtils::SetUICamera(camera);
        const Vector2 screen = CameraUtils::UIPointToScreenPoint(point);
        EXPECT_TRUE(IsNear(CameraUtils::ScreenPointToUIPoint(rect, screen), point));
        EXPECT_TRUE(IsNear({CameraUtils::ScreenPointToUILocalPoint(rect, screen), 0}, {2, -1, 0}));
    }
}

}  // namespace
}  // namespace MirelSDK
