/*
 * Feeds damaged profile documents to a device along the two ways one can arrive, from its own
 * preferences and from the server. The fixture builds one good document, and each seed mutates it,
 * restarts or signs in, and checks that the copy was either taken or refused and that saving still
 * works afterwards. Both tests count the mutants that got through, because a loop in which all
 * were refused would test only half of this.
 */
#include <gtest/gtest.h>

#include "platform/device/preferences.h"
#include "sdk/codec/utils_encryption.h"
#include "tests/sdk/profile/player_device.h"
#include "tests/support/mutator.h"

namespace MirelSDK::Profile {
namespace {

using namespace Mirel::Testing;

struct MutatedProfile : testing::Test {
    MutatedProfile() {
        EXPECT_TRUE(app.SignIn());
        app.Player().Level = 7;
        // The coin serves as a marker: a fresh profile has none, so its absence shows that nothing
        // of a refused document was kept.
        app.Player().ItemDataDic->Add(ITEMID::COIN, std::make_shared<ItemData>());
        app.Common().AdWatchedCountTotal->Set("rewarded", 3);
        app.Push();
        document = ProfileSections::Current().ToJson(Nulls::Write);
    }

    // Whatever was taken in, what the hub writes afterwards must be readable at the next launch.
    void PlayOnAndRestart() {
        // The result is left unchecked, since only the save and the reload have to work here.
        app.SignIn();
        app.RunFor(2, 0.5);
        app.Player().Level = 42;
        app.Store().SaveToLocal(true);
        app.Restart();
        EXPECT_EQ(app.Player().Level.Get(), 42);
    }

    PlayerDevice app;
    std::string document;
};

TEST_F(MutatedProfile, AStoredCopyIsReadOrSetAsideWhole) {
    int read = 0;
    ForEachSeed(60, [&](Mutator& mutator) {
        // The JSON is damaged before it is encoded, so that decoding succeeds and the reader meets
        // the damage. One seed in eight or so damages the encoded text as well.
        std::string stored = UtilsEncryption::ToProtectString(mutator.MutateJson(document));
        if (mutator.OneIn(8)) stored = mutator.MutateBytes(stored);
        Preferences::Current().SetString(LocalProfile::StorageKey, stored);
        // A backup left by an earlier seed would pass for this one's.
        Preferences::Current().DeleteKey(LocalProfile::BackupKey);
        for (const char* version : {"p-v", "sp-v", "sp-vc"}) {
            app.SetStored(version, mutator.OneIn(4) ? mutator.MutateBytes("100") : "100");
        }

        app.Restart();
        if (Preferences::Current().HasKey(LocalProfile::BackupKey)) {
            // The backup has to be the stored text itself, byte for byte.
            EXPECT_EQ(Preferences::Current().GetString(LocalProfile::BackupKey), stored);
            EXPECT_FALSE(app.Player().ItemDataDic->ContainsKey(ITEMID::COIN));
        } else {
            ++read;
        }
        PlayOnAndRestart();
    });
    EXPECT_GT(read, 0);
}

TEST_F(MutatedProfile, AServerCopyIsTakenOrLeavesTheDevicesAlone) {
    const uint64_t playerId = app.Store().PlayerId();
    int taken = 0;
    ForEachSeed(40, [&](Mutator& mutator) {
        // Each seed starts from the good document again, whatever the one before it left behind.
        app.SetStored(LocalProfile::StorageKey, document);
        app.Restart();
        app.Server().EditPlayer(playerId, [&](Mirel::Sandbox::Player& player) {
            // Being 1000 versions ahead makes this copy newer than the device's, and the last
            // value decides whether it is forced.
            player.profile = {mutator.MutateJson(document), app.Store().LocalVersion() + 1000, mutator.OneIn(2)};
        });
        app.SignIn();
        app.Store().GetOrCreateProfile(nullptr);
        app.StepFrames(8);
        app.Store().ResolveProfileConflict(true);

        if (app.Store().IsWaitRestart) {
            ++taken;
        } else {
            EXPECT_EQ(app.Player().Level.Get(), 7);
        }
        app.Store().SaveToLocal(true);
        app.Restart();
        // If what was saved after taking a mutant could not be read back, this restart would have
        // set it aside.
        EXPECT_FALSE(Preferences::Current().HasKey(LocalProfile::BackupKey));
    });
    EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace MirelSDK::Profile
