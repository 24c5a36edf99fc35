#include "sdk/core/utils_log.h"

#include <gtest/gtest.h>

#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

TEST(UtilsLogTest, TheSwitchIsOnAtEveryLaunch) {
    Mirel::Testing::TestApp app;
    EXPECT_TRUE(UtilsLog::LogEnable());
    UtilsLog::SetLogEnable(false);
    EXPECT_FALSE(UtilsLog::LogEnable());
    app.Relaunch();
    EXPECT_TRUE(UtilsLog::LogEnable());
}

}  // namespace
}  // namespace MirelSDK
