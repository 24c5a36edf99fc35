/*
 * Finishes an update check with each of two results in an open scene and expects the panel's close
 * button to be active for the suggested update only, since a forced one must leave the player no
 * way round it.
 */
#include "app/mirel_sdk_event_process.h"

#include <gtest/gtest.h>

#include "platform/base/format.h"
#include "sdk/core/utils_event.h"
#include "sdk/events/server_events.h"
#include "tests/support/test_pointer.h"
#include "tests/support/ui_scene.h"

namespace Mirel::App {
namespace {

TEST(MirelSDKEventProcessTest, OnlyASuggestedUpdateCanBeClosed) {
    using enum NativeVersionStatus;
    Testing::TestApp app;
    Testing::OpenUiScene(app);
    for (const auto& [result, closable] : {std::pair{Suggested, true}, {Force, false}}) {
        UtilsEvent::Send(EventCheckUpdate(EventCheckUpdate::CHECK_UPDATE_EVENT_TYPE_FINISH, result));
        EXPECT_EQ(static_cast<bool>(Testing::FindActive("UICheckUpdataPanel/Root/btn_close")), closable)
            << ToText(result);
    }
}

}  // namespace
}  // namespace Mirel::App
