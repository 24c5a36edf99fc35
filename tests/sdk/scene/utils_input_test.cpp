/*
 * Checks that input can be switched off and on as a whole, and that multi-touch can be switched
 * separately. A button in the middle of a test canvas counts the taps that get through.
 */
#include "sdk/scene/utils_input.h"

#include <gmock/gmock.h>

#include "platform/toolkit/button.h"
#include "sdk/core/message_dispatch.h"
#include "tests/support/test_canvas.h"

namespace MirelSDK {
namespace {

using namespace Mirel::Testing;
using testing::ElementsAre;

struct UtilsInputTest : testing::Test {
    UtilsInputTest() {
        ShowCanvas(app, R"({"name": "Button", "components": {"RectTransform": {}, "Image": {}, "Button": {}}})");
        At<Button>("Button")->onClick.Add([this] { ++clicks; });
    }

    TestApp app;
    int clicks = 0;
};

TEST_F(UtilsInputTest, RequestsAreCountedAndOnlyChangesAreAnnounced) {
    std::vector<bool> announced;
    MessageDispatch::Instance().AddEventListener<bool>(MessageCoreType::InputEnable,
                                                       [&](bool on) { announced.push_back(on); });
    // Two disables against one enable leave input off, so the tap below does not click.
    for (const bool enable : {false, false, true}) UtilsInput::Enable(enable);
    TapAt(app, {500, 500});
    EXPECT_EQ(clicks, 0);

    // The first call turns input on. The second is surplus but still counted, so the final disable
    // merely cancels it and input stays on.
    for (const bool enable : {true, true, false}) UtilsInput::Enable(enable);
    TapAt(app, {500, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(announced, ElementsAre(false, true));

    FindActive("Input")->DestroyNow();
    EXPECT_THROW(UtilsInput::Enable(false), NullError);
}

TEST_F(UtilsInputTest, WithoutMultiTouchASecondFingerIsIgnored) {
    // This finger stays down for the whole test, which makes each later tap a second touch.
    Finger(app, 1).PressAt({0, 0});
    UtilsInput::EnableMultiTouch(false);
    Tap(app, "Button");
    EXPECT_EQ(clicks, 0);
    UtilsInput::EnableMultiTouch(true);
    Tap(app, "Button");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace MirelSDK
