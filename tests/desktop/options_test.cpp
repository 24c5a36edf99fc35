/*
 * Checks that ParseOptions makes a missing data folder and opens it to its owner alone.
 */
#include "desktop/options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/base/scope_exit.h"
#include "tests/support/folders.h"

namespace Mirel::Desktop {
namespace {

namespace fs = std::filesystem;

TEST(OptionsTest, TheDataFolderIsMadeForItsOwnerAloneWhateverTheMask) {
    const Testing::TemporaryFolder folder;
    const std::string data = folder.Path() / "data";
    // A mask of 0 withholds no permission, so the folder is private only if it is made that way.
    // The mask belongs to the whole process and is restored at the end.
    const Platform::ScopeExit restoreMask([before = umask(0)] { umask(before); });
    const char* const arguments[] = {"mirel", "--app", folder.Path().c_str(), "--data", data.c_str()};
    ASSERT_TRUE(ParseOptions(std::size(arguments), arguments));
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
}

}  // namespace
}  // namespace Mirel::Desktop
