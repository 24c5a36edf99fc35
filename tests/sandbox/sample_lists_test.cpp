/*
 * Taps, drags, scrolls and presses keys in the running sample game, then judges the lists by the
 * text a row shows or by the lines taken from the error log.
 */
#include <gmock/gmock.h>

#include "platform/device/keyboard.h"
#include "sdk/assets/resource_hub.h"
#include "tests/support/sample_game.h"
#include "tests/support/test_pointer.h"
#include "tests/support/ui_scene.h"

namespace Mirel::Testing {
namespace {

struct SampleLists : testing::Test {
    void SetUp() override {
        app.PublishContent(SampleContent());
        StartApp(app);
        ASSERT_TRUE(app.RunUntil(IsInGame));
    }

    TestApp app;
};

TEST_F(SampleLists, TheScrollbarReachesTheLastRow) {
    Tap(app, "SamplePanel/btn_list");
    Drag(app, "SampleListPanel/List/Scrollbar/Area/Handle", {0, -3000});
    // Items are named from zero but their texts count from one, so the last item, 99999, reads
    // "Row 100000".
    EXPECT_EQ(ShownText("Content/99999/Text"), "Row 100000");

    Tap(app, "SampleListPanel/btn_close");
    EXPECT_TRUE(app.RunUntil([] { return CanHit("SamplePanel/btn_list"); }));
}

TEST_F(SampleLists, TestLoopGoesBackToItsItemOnTheAKey) {
    const auto grid = MirelSDK::ResourceHub::LoadGameObject("Assets/Res/Sample/TestLoop.template");
    grid->GetTransform()->SetParent(FindActive("SamplePanel")->GetTransform(), false);
    app.Step();
    EXPECT_THAT(app.TakeErrors(), testing::IsSupersetOf({"0 Bottom", "60 Top"}));

    Scroll(app, "TestLoop", {0, 240});
    EXPECT_THAT(app.TakeErrors(), testing::Contains("50 Center"));

    Platform::Keyboard::Current().Press('a');
    app.Step();
    // The key brings item 60 back to the top, where it stood before the scroll by 240 put item 50
    // in the center.
    EXPECT_THAT(app.TakeErrors(), testing::Contains("60 Top"));
}

}  // namespace
}  // namespace Mirel::Testing
