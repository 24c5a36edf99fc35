#include "framework/loading/hot_update_load.h"

#include <gmock/gmock.h>

#include "app/aot_metadata_manifest.h"
#include "platform/base/files.h"
#include "platform/content/game_module.h"
#include "platform/device/preferences.h"
#include "sdk/assets/pool_manager.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_app.h"
#include "tools/packer/pack.h"

namespace Mirel::Framework {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string GamePath = "Assets/Res/Dll/Android/HotUpdate.dll.bytes";

Bytes Module() { return ReadFile(Testing::BuildFolder() / "lib/libcounting_game.so"); }

Routine LoadThenSet(bool& ended) {
    co_await HotUpdateLoad::Load();
    ended = true;
}

struct HotUpdateLoadTest : testing::Test {
    /// Answers how many frames the routine waited.
    int Load() {
        bool ended = false;
        int frames = 0;
        SceneObject::Create("Loader")->GetTransform()->StartRoutine(LoadThenSet(ended));
        for (; !ended && frames < 100; ++frames) app.Step();
        return frames;
    }

    Testing::TestApp app;
};

TEST_F(HotUpdateLoadTest, LoadsAModuleThatSharesTheHostsSingletonsAndStartsAfreshAtEachLaunch) {
    app.InstallContent(Packer::GameAssets(Module()));
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    std::optional<ptrdiff_t> openAfterFirst;

    for (int launch = 0; launch < 20; ++launch, app.Relaunch()) {
        App::AotMetadataManifest::Publish();
        ASSERT_EQ(Load(), 11);
        const auto game = HotUpdateLoad::HotUpdateAss();
        ASSERT_TRUE(game);
        EXPECT_FALSE(game->GetType("Other"));
        EXPECT_FALSE(game->GetType("GameTool")->GetMethod("Other"));

        game->GetType("GameTool")->GetMethod("Run")(*game);
        EXPECT_EQ(Preferences::Current().GetInt("runs"), 1);
        EXPECT_TRUE(PoolManager::Instance().GetPool("made by the game"));

        EXPECT_EQ(Load(), 0);
        EXPECT_EQ(HotUpdateLoad::HotUpdateAss(), game);
        if (!openAfterFirst) openAfterFirst = openFiles();
        EXPECT_EQ(openFiles(), *openAfterFirst);
    }
}

TEST_F(HotUpdateLoadTest, ReportsEveryImageButRunsNoGameMadeForAnotherBuild) {
    const Testing::FacadeLog log;
    auto files = Packer::GameAssets(Module());
    files["Assets/Res/Dll/Android/MirelSDK.dll.bytes"] = "junk";
    app.InstallContent(files);
    App::AotMetadataManifest::Publish();

    EXPECT_EQ(Load(), 11);
    EXPECT_TRUE(HotUpdateLoad::HotUpdateAss());
    ASSERT_EQ(log.Lines().size(), 10u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("MirelSDK.dll: BadImage"));
    EXPECT_THAT(log.Lines()[1], HasSubstr("Tweens.dll: Ok"));

    files["Assets/Res/Dll/Android/Tweens.dll.bytes"].back() ^= 1;
    app.InstallContent(files);
    app.Relaunch();
    App::AotMetadataManifest::Publish();
    const Testing::FacadeLog relaunched;
    EXPECT_EQ(Load(), 10);
    EXPECT_FALSE(HotUpdateLoad::HotUpdateAss());
    EXPECT_EQ(relaunched.Lines().size(), 10u);
    EXPECT_THAT(relaunched.Lines()[1], HasSubstr("Tweens.dll: OtherBuild"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Tweens.dll was made for another build")));
}

TEST_F(HotUpdateLoadTest, BytesThatAreNoModuleAreRefusedWithAReason) {
    const Testing::FacadeLog log;
    App::AotMetadataManifest::Publish();
    const Bytes module = Module();
    const std::pair<Bytes, const char*> cases[] = {
        {"", "not a shared object"},
        {module.substr(0, 20), "cut short"},
        {module.substr(0, 5000), "cut short"},
        {Bytes(module).replace(18, 2, "\xFF\x7F"), "cannot be loaded"},  // For another processor.
        {ReplaceAll(module, "MirelPublishTypes", "SomeOtherFunction"), "does not define MirelPublishTypes"},
    };
    for (const auto& [bytes, reason] : cases) {
        app.InstallContent(Packer::GameAssets(bytes));
        Load();
        EXPECT_FALSE(HotUpdateLoad::HotUpdateAss());
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(log.Lines().back(), "HotUpdateAss is null");
    }

    app.InstallContent({{GamePath, module}});
    Load();
    EXPECT_TRUE(HotUpdateLoad::HotUpdateAss());
}

TEST_F(HotUpdateLoadTest, StopsAtWhatIsMissingButNotAtAListOfTheWrongKind) {
    const Testing::FacadeLog log;
    app.InstallContent({{GamePath, Module()}});

    EXPECT_EQ(Load(), 0);
    Assembly& assembly = Assembly::Define(std::string(HotUpdateLoad::AppAssemblyName));
    EXPECT_EQ(Load(), 0);
    Assembly::Type& manifest = assembly.AddType("AotMetadataManifest");
    EXPECT_EQ(Load(), 0);
    EXPECT_THAT(log.Lines(), ElementsAre("Assembly not found.", HasSubstr("Type"), HasSubstr("Field")));

    App::AotMetadataManifest::Publish();
    EXPECT_EQ(Load(), 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("MirelSDK.dll.bytes")));
    EXPECT_FALSE(HotUpdateLoad::HotUpdateAss());

    manifest.AddField("SupplementAssemblyList", 7);
    EXPECT_EQ(Load(), 1);
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("not a list")));
    EXPECT_TRUE(HotUpdateLoad::HotUpdateAss());
}

}  // namespace
}  // namespace Mirel::Framework
