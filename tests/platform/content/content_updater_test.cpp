/*
 * Runs whole content updates between a test app and a local server, and compares what is installed
 * afterwards with what was published. One helper chains the steps: check the version, fetch the
 * manifest if there is one to fetch, query which bundles are lacking, download them. Around it the
 * tests publish releases, damage files on the server or the disk, or relaunch the app midway. The
 * rule behind nearly all of them is that the store holds one whole release, old or new, and that a
 * later update can still succeed.
 */
#include "platform/content/content_updater.h"

#include <set>

#include <gmock/gmock.h>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/signature.h"
#include "platform/content/content_store.h"
#include "tests/support/mutator.h"
#include "tests/support/test_app.h"
#include "tests/support/test_network.h"
#include "tests/support/tls_link.h"
#include "tools/packer/pack.h"

namespace Mirel::Platform {
namespace {

using Testing::ContentFiles;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

const ContentFiles First{{"Assets/Same/a.txt", Bytes(300'000, 's')},
                         {"Assets/Same/empty.txt", ""},
                         {"Assets/Changed/b.txt", "old"},
                         {"Assets/Dropped/c.txt", "dropped"}};
// Against the first release this one keeps Same, changes, drops and adds a folder. Twin repeats
// Added byte for byte, so both share one bundle file: an update has 20,000 + 60,000 bytes to
// fetch, not 140,000.
const ContentFiles Second{{"Assets/Same/a.txt", Bytes(300'000, 's')},
                          {"Assets/Same/empty.txt", ""},
                          {"Assets/Changed/b.txt", Bytes(20'000, 'n')},
                          {"Assets/Added/d.txt", Bytes(60'000, 'd')},
                          {"Assets/Twin/d.txt", Bytes(60'000, 'd')}};

// Changes one bit and keeps the length, so a check of the size alone can't notice it. The file
// must have at least two bytes.
void Flip(const fs::path& file) {
    Bytes bytes = ReadFile(file);
    bytes[bytes.size() - 2] ^= 1;
    WriteFile(file, bytes);
}

/// An app and a server, and the four steps of an update between them.
struct Updating {
    // Only starts the update; the callbacks go on while the app steps, and the end shows as a
    // value in outcome. Clear it first, or a wait would stop at the result of the update before.
    void Begin(std::string_view origin = Testing::TestNetwork::Origin) {
        ContentUpdater& updater = ContentUpdater::Current();
        updater.SetLogging(false);
        updater.SetAddressHook([base = std::string(origin) + "/content/Android/1.0.0/"](std::string_view file) {
            return base + Bytes(file);
        });
        outcome.reset();
        download.reset();
        const auto end = [this](const ContentOperation& operation) { outcome = operation.Succeeded(); };
        // Captures the end callback by copy, since this runs after Begin has returned and its
        // locals are gone. With nothing lacking it ends here, and download stays null.
        const auto fetch = [=, this, &updater](const ContentOperation& before) {
            if (!before.Succeeded()) return end(before);
            updater.QuerySize([=, this, &updater](const SizeQuery& query) {
                lacking = query;
                if (query.changed.empty()) return end(query);
                download = updater.Download(query, end);
            });
        };
        updater.CheckVersion([=, &updater](const VersionCheck& check) {
            // Without a manifest to fetch the chain still goes on to the size query, which is how
            // damaged bundles of the installed release are found and mended.
            check.downloadSize > 0 ? updater.DownloadManifest(check, fetch) : fetch(check);
        });
    }

    // An update that doesn't end in time fails the test and counts as unsuccessful.
    bool Update() {
        Begin();
        EXPECT_TRUE(app.RunUntil([this] { return outcome.has_value(); }, 60));
        return outcome.value_or(false);
    }

    // Reads each asset through the store, so a damaged one throws here. Comparing the whole map
    // also finds assets that are missing or left over.
    ContentFiles Installed() const {
        ContentStore& store = ContentStore::Current();
        ContentFiles files;
        for (const auto& [path, entry] : store.Manifest().assets) files[path] = store.Read(path);
        return files;
    }

    // The version must be read first, as it gives the name of the manifest file.
    ContentManifest Offered(const fs::path& folder) const {
        const auto version = ContentVersion::Read(ReadFile(folder / "version"), ContentStore::PublicKey());
        return ContentManifest::Read(ReadFile(folder / version.ManifestFileName()), ContentStore::PublicKey());
    }

    static std::string BundleOf(const ContentManifest& manifest, const std::string& path) {
        return manifest.bundles[manifest.assets.at(path).bundle].FileName();
    }

    int Requests(const std::string& file) const { return app.network->server->Count("/content/Android/1.0.0/" + file); }
    fs::path Store() const { return app.DataFolder() / "content"; }
    size_t StoredFiles() const { return Packer::ReadAssetFiles(Store()).size(); }

    Testing::TestApp app;
    std::optional<bool> outcome;
    // Keeps the answer of the latest size query; Begin does not clear it, so it is stale if an
    // update ends before that step.
    SizeQuery lacking;
    std::shared_ptr<const ContentOperation> download;
};

struct ContentUpdaterTest : testing::Test, Updating {};

TEST_F(ContentUpdaterTest, InstallsAReleaseOverTlsAndThenFetchesOnlyWhatChanged) {
    Testing::TlsLink tls(app);
    const auto update = [&] {
        Begin(tls.Server().Url());
        return tls.RunUntil([this] { return outcome.has_value(); }) && *outcome;
    };
    app.PublishContent(First);
    ASSERT_TRUE(update());
    EXPECT_TRUE(Installed() == First);

    const ContentManifest second = Offered(app.PublishContent(Second));
    app.Relaunch();
    ASSERT_TRUE(update());
    EXPECT_TRUE(Installed() == Second);
    EXPECT_NEAR(lacking.downloadSize, 80'000, 100);
    // Holds across both updates: the bundle of Same was fetched by the first and not again by the
    // second.
    for (const Bundle& bundle : second.bundles) EXPECT_EQ(Requests(bundle.FileName()), 1) << bundle.name;
    // Three bundle files, for Same, Changed and the shared one of Added and Twin, plus the
    // manifest. The bundle of Dropped is gone.
    EXPECT_EQ(StoredFiles(), 4u);

    // With nothing new, an update costs a single request, yet it still clears away the stray file.
    WriteFile(Store() / "left-by-a-kill.bundle", "");
    const int before = Requests("");
    ASSERT_TRUE(update());
    EXPECT_EQ(Requests(""), before + 1);
    EXPECT_EQ(StoredFiles(), 4u);
}

TEST_F(ContentUpdaterTest, AReleaseThatNeedsNoBundleIsInstalledByTheSizeQuery) {
    app.InstallContent(First);
    // The only asset left has its bundle in the store already, so the new manifest takes effect
    // without a download.
    app.PublishContent({{"Assets/Changed/b.txt", "old"}});
    ASSERT_TRUE(Update());
    EXPECT_FALSE(download);
    EXPECT_EQ(Installed().size(), 1u);
}

TEST_F(ContentUpdaterTest, AnOlderReleaseIsRefusedAsIfNothingWereNewerSoTheInstalledOneIsStillMended) {
    // The order sets the release numbers: Second becomes 1 and First, installed after it, 2, so
    // the server offers the older one.
    app.PublishContent(Second);
    app.InstallContent(First);
    Flip(Store() / BundleOf(ContentStore::Current().Manifest(), "Assets/Same/a.txt"));
    ASSERT_TRUE(Update());
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("older than the installed 2")));
    EXPECT_TRUE(Installed() == First);
}

TEST_F(ContentUpdaterTest, AReleaseWhoseGameCannotRunHereGivesWayToTheInstalledOneWhichIsMended) {
    app.PublishContent(First);
    ASSERT_TRUE(Update());
    const fs::path offered = app.PublishContent(Second);
    for (const auto& file : fs::directory_iterator(offered)) {
        // Puts the refused release's bundles in the store, so that it lacks nothing. The bundle of
        // Same is there already, and a plain copy would throw on it.
        if (file.path().extension() == ".bundle") fs::copy(file, Store(), fs::copy_options::skip_existing);
    }
    // Only First has this asset, so it can be mended only by working from the installed manifest
    // and not from the refused one.
    Flip(Store() / BundleOf(ContentStore::Current().Manifest(), "Assets/Dropped/c.txt"));
    ContentUpdater::Current().SetGameCheck([](const ContentManifest&) { return false; });
    ASSERT_TRUE(Update());
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("not made for this build")));
    EXPECT_TRUE(Installed() == First);
}

TEST(ContentTamperingTest, EveryKindIsRefusedAndLeavesTheInstalledContentUsable) {
    struct Scene {
        Updating& world;
        fs::path folder, bundle;
        ContentManifest manifest;

        // Writes a version that is validly signed and states the right size for the manifest, so
        // that the update gets as far as the manifest and fails there.
        void Offer(const Bytes& manifestFile) const {
            WriteFile(folder / "2.manifest", manifestFile);
            WriteFile(folder / "version", ContentVersion{2, manifestFile.size()}.Write(world.app.ContentKey()));
        }
        // Signs the edited manifest with the right key, so the edit is the only thing wrong with
        // it.
        void Resign() const { Offer(manifest.Write(world.app.ContentKey())); }
        void Inject(Sandbox::Fault::Kind kind) const {
            world.app.network->server->Inject({"/content/Android/1.0.0/" + bundle.filename().string(), kind});
        }
    };
    // Static, because the cases are plain function pointers, whose lambdas can't capture a local.
    static const Bytes otherKey(32, 'k');
    // Each case pairs a part of the expected error with the tampering that causes it. The last two
    // link a draft file to /dev/full, where Linux answers each write with "No space left on
    // device", once for a bundle and once for the manifest.
    const std::pair<const char*, void (*)(Scene&)> cases[] = {
        {"version: the signature", [](Scene& s) { Flip(s.folder / "version"); }},
        {"version: the signature", [](Scene& s) { WriteFile(s.folder / "version", Bytes(88, '?') + "\n{}"); }},
        {"version: the signature", [](Scene& s) { Packer::Release(Second, 9, otherKey).Publish(s.folder); }},
        {"manifest: the signature", [](Scene& s) { Flip(s.folder / "2.manifest"); }},
        {"manifest: the signature", [](Scene& s) { s.Offer(s.manifest.Write(otherKey)); }},
        {"another release", [](Scene& s) { s.Offer(ReadFile(s.world.Store() / "manifest")); }},
        {"expected a SHA-256",
         [](Scene& s) {
             // Three characters replace three, so the length is still right and only the
             // characters are not.
             s.manifest.bundles[0].fingerprint.sha256.replace(0, 3, "../");
             s.Resign();
         }},
        {"leaves the content",
         [](Scene& s) {
             s.manifest.assets["../escape.txt"] = s.manifest.assets.begin()->second;
             s.Resign();
         }},
        {"outside its bundle",
         [](Scene& s) {
             // A plain sum would wrap: this offset plus a size of 60,000 gives 59,999, which looks
             // as if it were inside the bundle.
             s.manifest.assets.begin()->second.offset = UINT64_MAX;
             s.Resign();
         }},
        {"not the one in the manifest", [](Scene& s) { Flip(s.bundle); }},
        {"not the one in the manifest", [](Scene& s) { fs::resize_file(s.bundle, 100); }},
        {"Cannot download", [](Scene& s) { fs::resize_file(s.bundle, 4 << 20); }},
        {"Cannot download", [](Scene& s) { fs::resize_file(s.folder / "2.manifest", 4 << 20); }},
        {"404", [](Scene& s) { fs::remove(s.bundle); }},
        {"broke", [](Scene& s) { s.Inject(Sandbox::Fault::CutBody); }},
        {"time is up", [](Scene& s) { s.Inject(Sandbox::Fault::Silence); }},
        {"No space left",
         [](Scene& s) { fs::create_symlink("/dev/full", s.world.Store() / s.bundle.filename() += ".mirel-draft"); }},
        {"No space left", [](Scene& s) { fs::create_symlink("/dev/full", s.world.Store() / "manifest.mirel-draft"); }},
    };
    for (const auto& [reason, tamper] : cases) {
        SCOPED_TRACE(reason);
        // A new app and server for each case, so that no damage carries over to the next.
        Updating world;
        world.app.InstallContent(First);
        Scene scene{world, world.app.PublishContent(Second)};
        scene.manifest = world.Offered(scene.folder);
        scene.bundle = scene.folder / Updating::BundleOf(scene.manifest, "Assets/Changed/b.txt");
        tamper(scene);

        EXPECT_FALSE(world.Update());
        EXPECT_THAT(world.app.TakeErrors(), ElementsAre(HasSubstr(reason)));
        for (const auto& file : fs::directory_iterator(world.Store()))
            EXPECT_NE(file.path().extension(), ".mirel-draft");
        EXPECT_TRUE(world.Installed() == First);
        // The first comparison could pass on what is held in memory; after the relaunch the store
        // has to be opened again.
        world.app.Relaunch();
        EXPECT_TRUE(world.Installed() == First);

        // A failed attempt must not block later ones: with an intact release on offer the same app
        // updates normally.
        world.app.PublishContent(Second);
        EXPECT_TRUE(world.Update());
        EXPECT_TRUE(world.Installed() == Second);
    }
}

TEST(ContentKillTest, AKillInAnyFrameLeavesOneWholeReleaseAndTheFinishedBundles) {
    std::set<int64_t> sizesLeft;
    // Each round lets the update run one frame longer before the kill, until a round leaves
    // nothing to download. The limit of 100 keeps a stuck update from looping forever.
    for (int frames = 0; !sizesLeft.contains(0); ++frames) {
        ASSERT_LT(frames, 100);
        Updating world;
        world.app.InstallContent(First);
        world.app.PublishContent(Second);
        // Slow enough to spread the download over several frames: 80,000 bytes take about 0.13
        // seconds.
        world.app.network->bytesPerSecond = 600'000;
        world.Begin();
        float progress = 0;
        for (int frame = 0; frame < frames; ++frame) {
            world.app.Step();
            if (!world.download) continue;
            EXPECT_GE(world.download->progress, progress);
            progress = world.download->progress;
        }
        const bool finished = world.outcome.has_value();
        // Progress may reach 1 only together with the end of the update, not when the last byte is
        // in.
        EXPECT_EQ(progress == 1, finished);

        world.app.Relaunch();
        EXPECT_TRUE(world.Installed() == (finished ? Second : First)) << frames;
        ASSERT_TRUE(world.Update());
        EXPECT_TRUE(world.Installed() == Second);
        sizesLeft.insert(world.lacking.downloadSize / 1000);
    }
    // In thousands of bytes, what the update after the kill still had to fetch: 80 if no bundle
    // was finished, 60 once the one of 20,000 was kept, 0 with both. Other values would mean that
    // finished bundles were lost.
    EXPECT_THAT(sizesLeft, ElementsAre(0, 60, 80));
}

TEST_F(ContentUpdaterTest, WhatIsDamagedOnTheDiskIsNeverUsedAndIsFetchedAgain) {
    const ContentManifest manifest = Offered(app.PublishContent(First));
    ASSERT_TRUE(Update());
    Flip(Store() / BundleOf(manifest, "Assets/Same/a.txt"));
    fs::remove(Store() / BundleOf(manifest, "Assets/Changed/b.txt"));
    // Damaged bytes and a missing file fail differently, but the size query lists both bundles as
    // lacking.
    EXPECT_THROW(ContentStore::Current().Read("Assets/Same/a.txt"), DataError);
    EXPECT_THROW(ContentStore::Current().Read("Assets/Changed/b.txt"), IoError);
    ASSERT_TRUE(Update());
    EXPECT_EQ(lacking.changed.size(), 2u);
    EXPECT_TRUE(Installed() == First);

    Flip(Store() / "manifest");
    app.Relaunch();
    EXPECT_TRUE(Installed().empty());
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("signature")));
    ASSERT_TRUE(Update());
    // The bundles on the disk are intact, so only the manifest has to be fetched to get everything
    // back.
    EXPECT_EQ(lacking.downloadSize, 0);
    EXPECT_TRUE(Installed() == First);
}

TEST(ContentManifestTest, SizesThatWouldMakeADownloadNegativeAreRefused) {
    const Bytes key = Packer::Secrets::Generate().contentKey;
    // One bundle of 2^62 bytes is accepted; two add up to 2^63, one more than a signed 64-bit
    // number holds. The signatures are valid, so the sizes alone decide.
    const Bundle half{"half", {uint64_t{1} << 62, std::string(64, 'a')}};
    EXPECT_NO_THROW(ContentManifest::Read(ContentManifest{1, {half}}.Write(key), PublicKeyOf(key)));
    EXPECT_THROW(ContentManifest::Read(ContentManifest{1, {half, half}}.Write(key), PublicKeyOf(key)), DataError);
    EXPECT_THROW(ContentVersion::Read(ContentVersion{1, uint64_t{1} << 63}.Write(key), PublicKeyOf(key)), DataError);
}

const ContentFiles Small{{"Assets/A/a.txt", "alpha"}, {"Assets/A/b.txt", "beta"}, {"Assets/C/c.txt", "gamma"}};

TEST(MutatedContent, DamageOnTheServerOrTheDiskNeverReachesTheGame) {
    Testing::ForEachSeed(60, [](Testing::Mutator& mutator) {
        Updating world;
        fs::path folder = world.app.PublishContent(Small);
        // Half of the runs damage the installed files, the others the server's files before
        // anything is installed.
        if (mutator.OneIn(2)) {
            ASSERT_TRUE(world.Update());
            folder = world.app.DataFolder() / "content";
        }
        // A directory is listed in no particular order; the set sorts it, so that a seed picks the
        // same file each time.
        const std::set<fs::path> files{fs::directory_iterator(folder), fs::directory_iterator()};
        const fs::path& file = mutator.Pick(files);
        WriteFile(file, mutator.MutateBytes(ReadFile(file)));

        world.app.Relaunch();
        const bool updated = world.Update();
        // The content is complete or absent. A part of it, or a changed asset, fails the run.
        EXPECT_EQ(world.Installed(), updated ? Small : ContentFiles{});
        world.app.TakeErrors();
    });
}

TEST(MutatedContent, NonsenseWithAValidSignatureIsAnErrorOrGivesIntactAssets) {
    int read = 0;
    Testing::ForEachSeed(100, [&](Testing::Mutator& mutator) {
        Updating world;
        const fs::path folder = world.app.PublishContent(Small);
        const auto mutateAndSign = [&](const fs::path& file) {
            // A sealed file is a line with the signature followed by the JSON text. Only the text
            // is mutated, and then signed anew, so the signature check can't be what stops it.
            const Bytes sealed = ReadFile(file);
            const std::string text = mutator.MutateJson(sealed.substr(sealed.find('\n') + 1));
            WriteFile(file, ToBase64(Sign(text, world.app.ContentKey())) + '\n' + text);
        };
        mutateAndSign(folder / "1.manifest");
        // Mutation may change the manifest's length, so the version has to state the new size.
        const ContentVersion version{1, fs::file_size(folder / "1.manifest")};
        WriteFile(folder / "version", version.Write(world.app.ContentKey()));
        if (mutator.OneIn(5)) mutateAndSign(folder / "version");

        world.Update();
        for (const auto& [path, entry] : ContentStore::Current().Manifest().assets) {
            try {
                // Compares with all three texts and not the path's own, as a mutated manifest may
                // validly pair a path with another asset's entry.
                EXPECT_THAT(ContentStore::Current().Read(path), testing::AnyOf("alpha", "beta", "gamma"));
                ++read;
            } catch (const DataError&) {
                // The entry names other bytes than it has the fingerprint of.
            }
        }
        world.app.TakeErrors();
    });
    // Shows that some runs got as far as reading an asset; otherwise the test would pass even if
    // each update failed.
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace Mirel::Platform
