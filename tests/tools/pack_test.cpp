/*
 * Calls the packer's functions in this process, and checks what they write, what they refuse and
 * what a refusal leaves in place. PackTest gives each test a temporary folder with small assets,
 * new secrets and an app that has not been started. Packing goes into that app's folder, and the
 * first test then launches it to read the result back through the SDK. The others cover refused
 * input, two packers on one served folder, and the files that hold the secrets.
 */
#include "tools/packer/pack.h"

#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/scope_exit.h"
#include "platform/base/signature.h"
#include "platform/base/utf8.h"
#include "platform/content/content_store.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/core/project_config.h"
#include "tests/support/test_app.h"

namespace Mirel::Packer {
namespace {

using namespace MirelSDK;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

struct PackTest : testing::Test {
    PackTest() { WriteAssets(); }

    // Also restores these three files after a case has overwritten them. It does not remove files
    // that a case has added.
    void WriteAssets() const {
        WriteFile(assets / "config/ProjectConfig.json", R"({"version": "RELEASE", "resUrlRelease": "https://res/"})");
        WriteFile(assets / "config/ServiceConfig.json", R"({"Max": {"appId": "vendor-key"}})");
        WriteFile(assets / "resources/Locale/en.json", "[]");
    }

    Testing::TemporaryFolder folder;
    // Is made from `folder`, so it has to be declared after it.
    fs::path assets = folder.Path() / "assets";
    Testing::TestApp app{Testing::TestApp::Start::Stopped};
    Secrets secrets = Secrets::Generate();
};

TEST_F(PackTest, ThePackedAppReadsItsSettingsAndTrustsTheContentPackedWithIt) {
    // Only the API URL is given. The resource URL has to come from the record, where the version
    // RELEASE selects `resUrlRelease`.
    PackApp(assets, secrets, {.api = "https://api"}, app.AppFolder());
    const AssetFiles packed = ReadAssetFiles(app.AppFolder());
    // An exact count, so that another file that starts to ship is noticed here.
    EXPECT_EQ(packed.size(), 4u);
    for (const auto& [path, bytes] : packed) {
        EXPECT_THAT(bytes, Not(HasSubstr("vendor-key")));
        EXPECT_THAT(bytes, Not(HasSubstr(ToBase64(secrets.contentKey))));
    }

    app.Launch();
    EXPECT_EQ(ProjectConfig::Instance().APIUrl(), "https://api");
    EXPECT_EQ(ProjectConfig::Instance().ResUrl(), "https://res/");
    EXPECT_EQ(ProjectConfig::Instance().APISecret(), secrets.apiSecret);
    EXPECT_TRUE(ResourceHub::LoadResources<TextAsset>("Locale/en"));
    // The file went in with spaces after its colons and comes out without them: the packer writes
    // the JSON anew before it encodes it.
    EXPECT_EQ(UtilsEncryption::DecodeString(ResourceHub::LoadResources<TextAsset>("Config/ServiceConfig")->Contents()),
              R"({"Max":{"appId":"vendor-key"}})");
    // A release without files is enough to show that the key in the app fits the one that signs.
    EXPECT_NO_THROW(ContentStore::Current().Install(Release({}, 1, secrets.contentKey).ManifestFile()));
}

TEST_F(PackTest, WhatWouldFailAtLaunchFailsInThePacker) {
    EXPECT_THROW(Release({{"../a.txt", ""}}, 1, secrets.contentKey), ArgumentError);
    EXPECT_THAT([&] { Release({{"Assets\\Res\\a.txt", ""}}, 1, secrets.contentKey); },
                ThrowsMessage<ArgumentError>(HasSubstr("backslash")));
    EXPECT_THROW(Release({}, 0, secrets.contentKey), ArgumentError);
    // The escape ends at the dot, which is no hex digit. That leaves a single Latin-1 byte after
    // "caf", which is not valid UTF-8.
    EXPECT_THROW(Release({{"Assets/caf\xE9.txt", ""}}, 1, secrets.contentKey), DataError);
    EXPECT_THROW(PackApp(assets, {.encryptKey = "short", .contentKey = secrets.contentKey}, {}, app.AppFolder()),
                 ArgumentError);
    // Comes last, because it spoils the record that the PackApp call above reads.
    WriteFile(assets / "config/ProjectConfig.json", R"({"apiTimeoutDebug": "soon"})");
    EXPECT_THROW(PackApp(assets, secrets, {}, app.AppFolder()), DataError);
}

// A refused pack leaves the app that worked as it was.
TEST_F(PackTest, AnAppThatWouldNotReadWhatThePackerWroteIsRefusedAndTheAppKept) {
    PackApp(assets, secrets, {}, app.AppFolder());
    const AssetFiles packed = ReadAssetFiles(app.AppFolder());
    const auto write = [&](const char* file, const char* text) {
        // Copies `file` and `text`: they are parameters of the outer lambda and gone when a case
        // runs, so references to them would dangle.
        return [=, this] { WriteFile(assets / file, text); };
    };
    // Each case holds a part of the expected message, the change to make to the assets, and the
    // URLs to pack with.
    const std::tuple<std::string, Action, ServerUrls> cases[] = {
        // Devices put the names of files right after it.
        {"must end in \"/\"", [] {}, {.resources = "https://res/content"}},
        {"must end in \"/\"",
         write("config/ProjectConfig.json", R"({"version": "RELEASE", "resUrlRelease": "https://res"})"),
         {}},
        // Devices download only over HTTPS, and from nowhere where the set that the record selects has no URL.
        {"must begin with \"https://\"", [] {}, {.resources = "http://res/content/"}},
        {"no resource URL", write("config/ProjectConfig.json", R"({"resUrlRelease": "https://res/"})"), {}},
        // The app would read these in place of what the packer writes.
        {"resources/Config/ContentKey.json", write("resources/Config/ContentKey.json", "another key"), {}},
        {"resources/Config/ServiceConfig.json", write("resources/Config/ServiceConfig.json", R"({"Max": {}})"), {}},
        {"appId", write("config/ServiceConfig.json", R"({"Max": {"appId": 5}})"), {}},
    };
    for (const auto& [complaint, make, urls] : cases) {
        make();
        EXPECT_THAT([&] { PackApp(assets, secrets, urls, app.AppFolder()); },
                    ThrowsMessage<std::exception>(HasSubstr(complaint)));
        EXPECT_EQ(ReadAssetFiles(app.AppFolder()), packed) << complaint;
        // Two cases add files here that WriteAssets would leave, and they would make the following
        // cases fail for the wrong reason.
        fs::remove_all(assets / "resources/Config");
        WriteAssets();
    }
}

TEST_F(PackTest, AnAssetThatWouldLeakOrBeLeftOutIsRefusedByName) {
    const fs::path content = assets / "content";
    WriteFile(folder.Path() / "secrets/content-key", "private");
    WriteFile(content / "Assets/Res/Kept/a.txt", "a");
    // A link's target is resolved from the link's own folder, so this one stays within the content
    // and is read like a file.
    fs::create_symlink("Kept/a.txt", content / "Assets/Res/alias.txt");
    EXPECT_EQ(ReadAssetFiles(content).at("Assets/Res/alias.txt"), "a");

    const fs::path res = content / "Assets/Res";
    // From Assets/Res, four steps up pass Assets, content and assets and reach the temporary
    // folder, so "key" leads to the secret outside the content. The pipe has no writer, so a plain
    // attempt to open it for reading would block instead of failing.
    const std::pair<std::string, Action> cases[] = {
        {"key", [&] { fs::create_symlink("../../../../secrets/content-key", res / "key"); }},
        {"Linked", [&] { fs::create_directory_symlink("Kept", res / "Linked"); }},
        {"gone", [&] { fs::create_symlink("nowhere", res / "gone"); }},
        {"caf\xE9.txt", [&] { WriteFile(res / "caf\xE9.txt", "Latin-1"); }},
        {"pipe", [&] { ASSERT_EQ(mkfifo((res / "pipe").c_str(), 0600), 0); }},
    };
    for (const auto& [name, make] : cases) {
        make();
        try {
            ReadAssetFiles(content);
            ADD_FAILURE() << name << " was packed";
        } catch (const DataError& error) {
            // The message has to be valid UTF-8 even where the name is not, so the name is looked
            // for in its converted form.
            EXPECT_THAT(error.what(), HasSubstr("Assets/Res/" + ToValidUtf8(name)));
        }
        // Removes a link and not what it leads to, so Kept and the secret are there for the other
        // cases.
        fs::remove(res / name);
    }
}

// As two build jobs that finish out of order: the one that checked the served number first must not write last.
TEST_F(PackTest, APackerWaitsForAnotherOnTheSameFolderAndThenChecksWhatItServed) {
    const fs::path served = folder.Path() / "content";
    Release({{"a.txt", "5"}}, 5, secrets.contentKey).PublishUpdate(served);

    // Stands in for another packer. A lock of `flock` belongs to the opened file and not to the
    // process, so it also holds up a thread of this one that opens the folder for itself.
    const int other = open(served.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    auto nine =
        std::async(std::launch::async, [&] { Release({{"a.txt", "9"}}, 9, secrets.contentKey).PublishUpdate(served); });
    // Publish must not take the lock itself: it is held here, and the test would hang. If the
    // thread has not begun by the time the lock goes, it still finds 10 served, so the outcome
    // does not hang on timing.
    Release({{"a.txt", "10"}}, 10, secrets.contentKey).Publish(served);
    close(other);

    try {
        nine.get();
        ADD_FAILURE() << "9 was published over 10";
    } catch (const StateError& error) {
        // Naming 10 shows that the check came after the wait. Against the 5 that was served at
        // first, 9 would have been allowed.
        EXPECT_THAT(error.what(), HasSubstr("serves content 10"));
    }
    EXPECT_EQ(ContentVersion::Read(ReadFile(served / "version"), PublicKeyOf(secrets.contentKey)).number, 10u);
}

// As where the folder lives on a drive that is not mounted: packing nothing would take every asset off the devices.
TEST_F(PackTest, AnAssetFolderThatIsALinkToNothingIsRefusedAndNotReadAsEmpty) {
    const fs::path content = assets / "content";
    // Following this link finds nothing, so a mere test for existence could not tell it from a
    // folder that was never made.
    fs::create_directory_symlink(folder.Path() / "unmounted/content", content);
    EXPECT_THAT([&] { ReadAssetFiles(content); }, ThrowsMessage<DataError>(HasSubstr(content.string())));
}

TEST_F(PackTest, SecretsAreMadeOnceAndKeptPrivate) {
    const fs::path place = folder.Path() / "secrets";
    EXPECT_THROW(Secrets::Read(place), IoError);
    {
        // With the mask at 0, the permissions checked below are the ones WriteMissing asks for,
        // and not what the user's mask happened to leave. The mask belongs to the whole process,
        // so it is put back even if writing throws.
        const ScopeExit restoreMask([before = umask(0)] { umask(before); });
        secrets.WriteMissing(place);
    }
    EXPECT_EQ(fs::status(place).permissions(), fs::perms::owner_all);
    // With one file gone, a second set of secrets may fill only that gap: the API secret changes,
    // and the two keys stay.
    fs::remove(place / "api-secret");
    Secrets::Generate().WriteMissing(place);

    const Secrets read = Secrets::Read(place);
    EXPECT_NE(read.apiSecret, secrets.apiSecret);
    EXPECT_EQ(read.encryptKey, secrets.encryptKey);
    EXPECT_EQ(read.contentKey, secrets.contentKey);
    EXPECT_EQ(fs::status(place / "content-key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// As one that a team shares, or one that is mounted read-only with every file in it.
TEST_F(PackTest, ASecretsFolderThatIsThereAlreadyIsLeftAsItsOwnerSetIt) {
    const fs::path place = folder.Path() / "secrets";
    constexpr fs::perms shared = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
    fs::create_directory(place);
    // Set separately, because the process's mask limits what a new folder gets but not this call.
    fs::permissions(place, shared);
    secrets.WriteMissing(place);
    EXPECT_EQ(fs::status(place).permissions(), shared);
    // The folder stays open to the group, so the key has to be protected by its own permissions.
    EXPECT_EQ(fs::status(place / "content-key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace Mirel::Packer
