#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "tests/support/child_process.h"
#include "tests/support/folders.h"

namespace Mirel::Packer {
namespace {

using namespace Platform;
using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

// The packer as a project runs it, publishing a game of one asset into "content".
struct MirelPackTest : testing::Test {
    MirelPackTest() {
        WriteFile(folder.Path() / "assets/content/Assets/Res/a.txt", "a");
        WriteFile(folder.Path() / "game.so", "module");
    }

    // Answers the packer's status, and keeps what it printed.
    int Publish(const std::vector<std::string>& flags, const std::string& secrets = "secrets") {
        std::vector<std::string> command = {packer,     "--secrets", secrets,         "--generate-secrets",
                                            "--assets", "assets",    "--content",     "content",
                                            "--module", "game.so",   "--app-version", "1.0.0"};
        command.insert(command.end(), flags.begin(), flags.end());
        Testing::ChildProcess process(folder.Path(), std::move(command));
        const int status = process.Wait();
        output = process.Output();
        return status;
    }

    Bytes Served() const { return ReadFile(served / "version"); }

    Testing::TemporaryFolder folder;
    fs::path packer = Testing::BuildFolder() / "bin/mirel-pack";
    fs::path served = folder.Path() / "content/Android/1.0.0";
    std::string output;
};

TEST_F(MirelPackTest, AContentVersionIsAPositiveNumberThatFits) {
    for (const std::string number : {"-1", "0", "18446744073709551616", "+5", "0x10", ""}) {
        EXPECT_EQ(Publish({"--content-version", number}), 1) << number;
        EXPECT_THAT(output, HasSubstr("--content-version")) << number;
    }
    EXPECT_FALSE(fs::exists(served));
    EXPECT_EQ(Publish({"--content-version", "18446744073709551615"}), 0) << output;
}

TEST_F(MirelPackTest, OnlyAHigherNumberOrTheSameReleaseAgainIsPublished) {
    ASSERT_EQ(Publish({"--content-version", "5"}), 0) << output;
    const Bytes five = Served();
    EXPECT_EQ(Publish({"--content-version", "5"}), 0) << output;
    EXPECT_EQ(Served(), five);

    WriteFile(folder.Path() / "assets/content/Assets/Res/a.txt", "changed");
    for (const std::string number : {"5", "4"}) {
        EXPECT_EQ(Publish({"--content-version", number}), 1) << number;
        EXPECT_THAT(output, AllOf(HasSubstr("serves content 5"), HasSubstr("higher"))) << number;
    }
    EXPECT_EQ(Served(), five);
    EXPECT_FALSE(fs::exists(served / "4.manifest"));

    // As `make run` does, twice in a row.
    EXPECT_EQ(Publish({}), 0) << output;
    EXPECT_EQ(Publish({}), 0) << output;
}

TEST_F(MirelPackTest, NoReleaseIsPublishedOverOneThatAnotherKeySigned) {
    ASSERT_EQ(Publish({"--content-version", "5"}), 0) << output;
    const Bytes five = Served();
    EXPECT_EQ(Publish({"--content-version", "6"}, "mistyped-secrets"), 1);
    EXPECT_THAT(output, HasSubstr("content key"));
    EXPECT_EQ(Served(), five);

    fs::remove_all(folder.Path() / "content");
    EXPECT_EQ(Publish({"--content-version", "6"}, "mistyped-secrets"), 0) << output;
}

// As `--assets .` given from the game's folder: the runtime's resources and configuration would make a release of the
// module alone look like a game.
TEST_F(MirelPackTest, AnAssetsFolderWithoutContentIsRefused) {
    fs::remove_all(folder.Path() / "assets/content");
    EXPECT_EQ(Publish({}), 1);
    EXPECT_THAT(output, HasSubstr("assets/content is not there"));
    EXPECT_FALSE(fs::exists(served));
}

// As a packer copied out of its install: an app without the built-in resources would not even start.
TEST_F(MirelPackTest, APackerAwayFromTheRuntimesResourcesSaysWhereItLookedForThem) {
    WriteFile(folder.Path() / "assets/config/ProjectConfig.json", "{}");
    WriteFile(folder.Path() / "assets/config/ServiceConfig.json", "{}");
    packer = folder.Path() / "bin/mirel-pack";
    fs::create_directory(packer.parent_path());
    fs::copy_file(Testing::BuildFolder() / "bin/mirel-pack", packer);

    EXPECT_EQ(Publish({"--app", "app"}), 1);
    EXPECT_THAT(output, HasSubstr((folder.Path() / "share/mirel/resources").string()));
    EXPECT_FALSE(fs::exists(folder.Path() / "app/resources"));
}

}  // namespace
}  // namespace Mirel::Packer
