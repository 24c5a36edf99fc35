/*
 * Packs small assets folders with PackApp into the folder of a test app, then compares files there
 * or launches the app and reads its configuration. The fixture supplies nothing but content, and a
 * test adds what its game is to have of its own. Packing and running take turns: PackApp starts an
 * engine itself, so the app is stopped whenever it is called.
 */
#include <functional>

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/core/project_config.h"
#include "tests/support/test_app.h"
#include "tools/packer/pack.h"

// A game's assets may hold only its content: the packer then takes the runtime's built-in resources and configuration.

namespace Mirel::Packer {
namespace {

using namespace MirelSDK;
using Testing::SourceFolder;
namespace fs = std::filesystem;

struct RuntimeAssetsTest : testing::Test {
    RuntimeAssetsTest() { WriteFile(assets / "content/Assets/Res/Scenes/Restart.scene", R"({"objects": []})"); }

    Testing::TemporaryFolder folder;
    fs::path assets = folder.Path() / "assets";
    Testing::TestApp app{Testing::TestApp::Start::Stopped};
    // The runtime's record gives no addresses.
    ServerUrls urls{.api = "https://api", .resources = "https://res/"};
};

TEST_F(RuntimeAssetsTest, AGameWithOnlyContentGetsTheRuntimesResourcesAndConfiguration) {
    PackApp(assets, Secrets::Generate(), urls, app.AppFolder());

    // Goes through the runtime's files, not the app's, so the configuration and key files that the
    // packer adds do not count as differences.
    for (const auto& [path, bytes] : ReadAssetFiles(SourceFolder() / "assets/resources")) {
        EXPECT_EQ(ReadFile(app.AppFolder() / "resources" / path), bytes) << path;
    }
    app.Launch();
    EXPECT_EQ(ProjectConfig::Instance().AppId(), "example.mirel.sandbox");
    EXPECT_EQ(ProjectConfig::Instance().APIUrl(), "https://api");
    EXPECT_THAT(
        UtilsEncryption::DecodeString(ResourceHub::LoadResources<TextAsset>("Config/ServiceConfig")->Contents()),
        testing::HasSubstr("sandbox-rewarded"));
}

TEST_F(RuntimeAssetsTest, AGamesOwnFolderReplacesTheRuntimesAsAWhole) {
    WriteFile(assets / "config/ProjectConfig.json", R"({"appIdAndroid": "example.bakery"})");
    WriteFile(assets / "config/ServiceConfig.json", R"({"Max": {"appId": "bakery-mediation"}})");
    PackApp(assets, Secrets::Generate(), urls, app.AppFolder());
    // Each folder is chosen separately: the game has a config/ by now but still no resources/, so
    // those stay the runtime's.
    EXPECT_TRUE(fs::exists(app.AppFolder() / "resources/Scenes/Startup.scene"));
    app.Launch();
    EXPECT_EQ(ProjectConfig::Instance().AppId(), "example.bakery");
    // The spaces of the authored file are gone because the packer parses it and serializes it anew
    // before encoding it.
    EXPECT_EQ(UtilsEncryption::DecodeString(ResourceHub::LoadResources<TextAsset>("Config/ServiceConfig")->Contents()),
              R"({"Max":{"appId":"bakery-mediation"}})");
    app.Kill();

    // One file is enough to replace the whole folder: the scene that the first pack left in the
    // app has to disappear too.
    WriteFile(assets / "resources/Locale/en.json", "[]");
    PackApp(assets, Secrets::Generate(), urls, app.AppFolder());
    EXPECT_FALSE(fs::exists(app.AppFolder() / "resources/Scenes/Startup.scene"));
    EXPECT_EQ(ReadFile(app.AppFolder() / "resources/Locale/en.json"), "[]");
}

// As a link into a drive that is not mounted: the runtime's own would ship in its place, with the sandbox's ad units.
TEST_F(RuntimeAssetsTest, AGamesFolderThatIsNoFolderIsRefusedAndNotReplaced) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases = {
        {"config", [&](const fs::path& at) { fs::create_directory_symlink(folder.Path() / "unmounted", at); }},
        {"resources", [&](const fs::path& at) { fs::create_directory_symlink(folder.Path() / "unmounted", at); }},
        {"config", [](const fs::path& at) { WriteFile(at, "{}"); }},
    };
    for (const auto& [name, make] : cases) {
        make(assets / name);
        // Empty addresses do not matter here, as the folders are looked up before any URL is
        // checked.
        EXPECT_THAT([&] { PackApp(assets, Secrets::Generate(), {}, app.AppFolder()); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr((assets / name).string())))
            << name;
        // Removes the link itself, so that the next case can use the name and finds no other bad
        // folder.
        fs::remove(assets / name);
    }
}

}  // namespace
}  // namespace Mirel::Packer
