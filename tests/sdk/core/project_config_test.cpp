#include "sdk/core/project_config.h"

#include <gmock/gmock.h>

#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

constexpr std::string_view File = "Config/ProjectConfig.json";

TEST(ProjectConfigTest, OnlyReleaseSelectsTheReleaseSet) {
    Mirel::Testing::TestApp app;
    for (const auto& [version, release] :
         {std::pair{R"("RELEASE")", true}, {"0", true}, {"7", false}, {"null", false}}) {
        app.WriteResource(File, std::string(R"({"apiUrlRelease": "r", "apiUrlDebug": "d", "apiTimeoutRelease": 5,
            "ReleaseBuildAppBundle": true, "version": )") +
                                    version + "}");
        app.Relaunch();
        const ProjectConfig& config = ProjectConfig::Instance();
        EXPECT_EQ(config.APIUrl(), release ? "r" : "d") << version;
        EXPECT_EQ(config.APITimeout(), release ? 5 : 15) << version;
        EXPECT_EQ(config.BuildAppBundle(), release) << version;
    }
}

TEST(ProjectConfigTest, ABadRecordNamesItsFaultAndIsReadAgain) {
    const Mirel::Testing::TestApp app;
    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<DataError>(testing::StartsWith(text));
    };
    std::filesystem::remove(app.AppFolder() / "resources" / File);
    EXPECT_THAT([] { ProjectConfig::Instance(); },
                failsWith("Config/ProjectConfig.json: the built-in resource is missing"));
    app.WriteResource(File, R"({"apiTimeoutDebug": "soon"})");
    EXPECT_THAT([] { ProjectConfig::Instance(); },
                failsWith("Config/ProjectConfig.json: apiTimeoutDebug: expected a whole"));
    app.WriteResource(File, R"({"appIdAndroid": "id"})");
    EXPECT_EQ(ProjectConfig::Instance().AppId(), "id");
}

}  // namespace
}  // namespace MirelSDK
