#include "platform/device/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/base/scope_exit.h"
#include "tests/support/folders.h"

namespace Mirel::Platform {
namespace {

namespace fs = std::filesystem;

TEST(PreferenceStoreTest, ItsFilesAreForTheirOwnerAloneWhateverTheMask) {
    const Testing::TemporaryFolder folder;
    const ScopeExit restoreMask([before = umask(0)] { umask(before); });
    OpenSqliteStore(folder.Path())->Commit({{"token", std::make_shared<const PreferenceValue>("the player's")}});

    ASSERT_TRUE(fs::exists(folder.Path() / "prefs.db"));
    for (const fs::directory_entry& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file.path();
    }
}

}  // namespace
}  // namespace Mirel::Platform
