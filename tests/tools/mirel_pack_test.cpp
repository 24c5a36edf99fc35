#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include <gmock/gmock.h>
#include <link.h>

#include "platform/base/files.h"
#include "tests/support/child_process.h"
#include "tests/support/folders.h"
#include "tests/support/sample_game.h"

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
        WriteFile(folder.Path() / "game.so", SampleModule());
    }

    static Bytes SampleModule() { return ReadFile(Testing::BuildFolder() / "lib/libsample_game.so"); }

    // Answers the packer's status, and keeps what it printed.
    int Run(std::vector<std::string> flags) {
        flags.insert(flags.begin(), packer);
        Testing::ChildProcess process(folder.Path(), std::move(flags));
        const int status = process.Wait();
        output = process.Output();
        return status;
    }

    int Pack(const std::vector<std::string>& flags, const std::string& secrets = "secrets") {
        std::vector<std::string> command = {"--secrets", secrets, "--generate-secrets", "--assets", "assets"};
        command.insert(command.end(), flags.begin(), flags.end());
        return Run(std::move(command));
    }

    int Publish(const std::vector<std::string>& flags, const std::string& secrets = "secrets") {
        std::vector<std::string> command = {"--content", "content", "--module", "game.so", "--app-version", "1.0.0"};
        command.insert(command.end(), flags.begin(), flags.end());
        return Pack(command, secrets);
    }

    // Whether the private key of the content is in anything that is served or built into the app.
    bool ShipsTheContentKey(const std::string& secrets) const {
        const fs::path keyFile = folder.Path() / secrets / "content-key";
        if (!fs::exists(keyFile)) return false;
        const Bytes key(Trim(ReadFile(keyFile)));
        for (const char* shipped : {"content", "app"}) {
            if (!fs::exists(folder.Path() / shipped)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(folder.Path() / shipped)) {
                if (entry.is_regular_file() && ReadFile(entry.path()).find(key) != Bytes::npos) return true;
            }
        }
        return false;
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

// As `--assets .` given from the game's folder, or as the mount point of a drive that is not mounted: the runtime's
// resources and configuration would make a release of the module alone look like a game.
TEST_F(MirelPackTest, AnAssetsFolderWithoutContentOrWithAnEmptyOneIsRefused) {
    fs::remove_all(folder.Path() / "assets/content");
    EXPECT_EQ(Publish({}), 1);
    EXPECT_THAT(output, HasSubstr("assets/content is not there"));

    fs::create_directories(folder.Path() / "assets/content/Assets");
    EXPECT_EQ(Publish({}), 1);
    EXPECT_THAT(output, HasSubstr("assets/content holds no files"));

    // As a folder that a repository keeps for the files that a build step has not made.
    WriteFile(folder.Path() / "assets/content/Assets/.gitkeep", "");
    WriteFile(folder.Path() / "assets/content/.git/HEAD", "");
    EXPECT_EQ(Publish({}), 1);
    EXPECT_THAT(output, HasSubstr("assets/content holds no files"));
    EXPECT_FALSE(fs::exists(served));
}

// Where the part of a module that the dynamic linker maps ends. What follows, such as its symbols and debugging
// lines, the linker never reads, so a copy that lacks only that loads.
size_t MappedSize(const Bytes& module) {
    ElfW(Ehdr) header;
    std::memcpy(&header, module.data(), sizeof header);
    size_t end = 0;
    for (size_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, module.data() + header.e_phoff + i * header.e_phentsize, sizeof segment);
        if (segment.p_type == PT_LOAD) end = std::max<size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

// As a text, an empty file, or a module copied while the linker was still writing it.
TEST_F(MirelPackTest, AModuleThatDevicesCannotLoadIsRefusedWithTheirReason) {
    const Bytes module = SampleModule();
    const std::pair<Bytes, std::string> cases[] = {
        {"module", "is not a shared object"},
        {"", "is not a shared object"},
        {module.substr(0, MappedSize(module) / 2), "is cut short"},
        {ReplaceAll(module, "MirelPublishTypes", "SomeOtherFunction"), "does not define MirelPublishTypes"},
    };
    for (const auto& [bytes, reason] : cases) {
        WriteFile(folder.Path() / "game.so", bytes);
        EXPECT_EQ(Publish({}), 1) << reason;
        EXPECT_THAT(output, AllOf(HasSubstr("game.so"), HasSubstr("The game module cannot be loaded: it " + reason)));
    }
    EXPECT_FALSE(fs::exists(served));
}

TEST_F(MirelPackTest, ASecretNeverShips) {
    ASSERT_EQ(Publish({"--content-version", "5"}), 0) << output;
    const Bytes five = Served();
    const fs::path assets = folder.Path() / "assets";
    // The secrets that signed the served release, moved into the assets or linked from there.
    const auto move = [&](const char* into) {
        return [&, into] { fs::copy(folder.Path() / "secrets", assets / into); };
    };
    const auto link = [&](const char* asset) {
        return [&, asset] { fs::create_hard_link(folder.Path() / "secrets/content-key", assets / asset); };
    };
    const auto copy = [&](const char* asset) {
        return [&, asset] { fs::copy_file(folder.Path() / "secrets/content-key", assets / asset); };
    };
    const std::tuple<std::string, std::string, Action, std::vector<std::string>> cases[] = {
        {"assets/content/secrets", "assets/content/secrets", move("content/secrets"), {"--content-version", "6"}},
        {"assets/resources/secrets", "assets/resources/secrets", move("resources/secrets"), {"--app", "app"}},
        {"Assets/Res/key.txt", "secrets", link("content/Assets/Res/key.txt"), {"--content-version", "6"}},
        {"resources/key.txt", "secrets", link("resources/key.txt"), {"--app", "app"}},
        {"Assets/Res/key.txt", "secrets", copy("content/Assets/Res/key.txt"), {"--content-version", "6"}},
        {"resources/key.txt", "secrets", copy("resources/key.txt"), {"--app", "app"}},
    };
    fs::create_directories(assets / "resources");
    for (const auto& [named, secrets, make, flags] : cases) {
        make();
        const bool content = flags[0] == "--content-version";
        EXPECT_EQ(content ? Publish(flags, secrets) : Pack(flags, secrets), 1) << named;
        EXPECT_THAT(output, HasSubstr(named));
        EXPECT_FALSE(ShipsTheContentKey(secrets)) << named;
        EXPECT_EQ(Served(), five) << named;
        for (const char* made :
             {"content/Assets/Res/key.txt", "resources/key.txt", "content/secrets", "resources/secrets"}) {
            fs::remove_all(assets / made);
        }
    }

    // An empty file is no secret's copy, though the secrets folder keeps one.
    WriteFile(folder.Path() / "secrets/notes", "");
    WriteFile(assets / "content/Assets/Res/empty.txt", "");
    EXPECT_EQ(Publish({"--content-version", "7"}), 0) << output;
}

// A packer asked for both fails whole or succeeds whole: devices of an app that was not packed must not be served the
// content that was meant to go with it, nor an app be packed beside content that was refused.
TEST_F(MirelPackTest, ARefusalOfTheAppOrOfTheContentLeavesBothAsTheyWere) {
    ASSERT_EQ(Publish({"--content-version", "5", "--app", "app", "--res-url", "https://example.test/content/"}), 0)
        << output;
    const Bytes five = Served();
    const Bytes record = ReadFile(folder.Path() / "app/resources/Config/ProjectConfig.json");

    EXPECT_EQ(Publish({"--content-version", "6", "--app", "app", "--res-url", "https://example.test/content"}), 1);
    EXPECT_THAT(output, HasSubstr("must end in"));
    EXPECT_EQ(Served(), five);

    EXPECT_EQ(Publish({"--content-version", "4", "--app", "app", "--res-url", "https://example.test/other/"}), 1);
    EXPECT_THAT(output, HasSubstr("serves content 5"));
    EXPECT_EQ(ReadFile(folder.Path() / "app/resources/Config/ProjectConfig.json"), record);
}

// As two build jobs that pack the same app at once: neither may put in place what the other is still making.
TEST_F(MirelPackTest, TwoPackersOfOneAppTakeTurns) {
    const auto app = [&] {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path() / "app")) {
            if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder.Path() / "app"));
        }
        return files;
    };
    ASSERT_EQ(Pack({"--app", "app", "--res-url", "https://cdn/"}), 0) << output;
    const std::set<std::string> packed = app();

    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<Testing::ChildProcess>> packers;
        for (const std::string job : {"one", "two"}) {
            fs::create_directories(folder.Path() / job);
            packers.push_back(std::make_unique<Testing::ChildProcess>(
                folder.Path() / job,
                std::vector<std::string>{packer, "--secrets", "../secrets", "--assets", "../assets", "--app", "../app",
                                         "--res-url", "https://" + job + "/"}));
        }
        for (const auto& job : packers) EXPECT_EQ(job->Wait(), 0) << job->Output();
        EXPECT_EQ(app(), packed) << round;
    }
}

// As `make run` does: the app that was packed downloads the content that was packed with it, and plays.
TEST_F(MirelPackTest, APackedGamePlays) {
    Testing::TestApp app{Testing::TestApp::Start::Stopped};
    WriteFile(folder.Path() / "secrets/api-secret", std::string(Testing::TestApiSecret));
    const std::vector<std::string> flags = {"--secrets",
                                            "secrets",
                                            "--generate-secrets",
                                            "--assets",
                                            Testing::SourceFolder() / "assets",
                                            "--app",
                                            app.AppFolder(),
                                            "--api-url",
                                            "https://game.test",
                                            "--res-url",
                                            "https://game.test/content/",
                                            "--content",
                                            app.ContentFolder(),
                                            "--module",
                                            "game.so",
                                            "--app-version",
                                            app.device->facts.appVersion};
    ASSERT_EQ(Run(flags), 0) << output;
    Testing::StartApp(app);
    EXPECT_TRUE(app.RunUntil(Testing::IsInGame));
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
