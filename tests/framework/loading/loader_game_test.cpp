#include "framework/loading/loader_game.h"

#include <gmock/gmock.h>

#include "framework/loading/hot_update_load.h"
#include "framework/loading/loading_manager.h"
#include "platform/base/files.h"
#include "platform/device/preferences.h"
#include "tests/support/facade_log.h"
#include "tests/support/sample_game.h"
#include "tests/support/test_pointer.h"
#include "tests/support/ui_scene.h"

namespace Mirel::Framework {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// The whole app, with the sample's content and another game module.
struct LoaderGameTest : testing::Test {
    void StartWith(std::string_view module) {
        ContentFiles content = SampleContent();
        content[HotUpdateLoad::AssetPathOf(HotUpdateLoad::GameAssemblyName)] = ReadFile(BuildFolder() / "lib" / module);
        app.PublishContent(content);
        StartApp(app);
    }

    TestApp app{TestApp::Start::Stopped};
};

TEST_F(LoaderGameTest, AGameWhoseEntryThrowsIsNamedWithTheErrorWhileThePlayerIsToldItCouldNotStart) {
    StartWith("libthrowing_game.so");
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindActive("UINoticePanel")); }));
    EXPECT_THAT(ShownText("UINoticePanel/Root/trans_content/txt_decs"), HasSubstr("could not be started"));
    EXPECT_THAT(app.TakeErrors(), Contains(AllOf(HasSubstr("GameTool.Run"), HasSubstr("HotUpdate.dll.bytes"),
                                                 HasSubstr("DataError: the board has no cells"))));
}

TEST_F(LoaderGameTest, AGameThatDoesNotSayItHasStartedIsToldOnceAfterTenSeconds) {
    StartWith("libcounting_game.so");
    const FacadeLog log;
    ASSERT_TRUE(app.RunUntil([] { return Preferences::Current().GetInt("runs") == 1; }));
    const auto warnings = [&] {
        return std::ranges::count_if(
            log.Lines(), [](const std::string& line) { return line.find("loadGameCompleted") != std::string::npos; });
    };

    app.RunFor(9.5);
    EXPECT_EQ(warnings(), 0);
    app.RunFor(60);
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(LoadingManager::Instance().IsLoading());

    LoadingManager::Instance().loadGameCompleted = true;
    EXPECT_TRUE(app.RunUntil([] { return !LoadingManager::Instance().IsLoading(); }));
}

}  // namespace
}  // namespace Mirel::Framework
