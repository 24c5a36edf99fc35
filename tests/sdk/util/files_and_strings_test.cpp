/*
 * Checks the file, path and string helpers against the awkward input they have to survive. The
 * file tests work in the data folder of a test app and look at what is left on disk afterwards,
 * while the path and query tests are plain comparisons of input and result.
 */
#include <gmock/gmock.h>

#include "sdk/util/utils_path.h"
#include "sdk/util/utils_string.h"
#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

using testing::StartsWith;

struct UtilsFileTest : testing::Test {
    static std::string At(std::string_view name) { return UtilsPath::GetPersistentDataPath(name); }

    Mirel::Testing::TestApp app;
};

TEST_F(UtilsFileTest, ACopyLeavesTheTargetsNeighboursAlone) {
    // The source has the name that a copy to "save" might pick for a temporary file, and must
    // still be there afterwards.
    ASSERT_TRUE(UtilsFile::Write(At("save.new"), "precious"));
    UtilsFile::CopyFile(At("save.new"), At("save"));
    EXPECT_EQ(UtilsFile::Read(At("save.new")), "precious");
}

TEST_F(UtilsFileTest, ACopyThatCannotBeMadeDestroysNothing) {
    ASSERT_TRUE(UtilsFile::Write(At("a/b/save"), "precious"));
    EXPECT_THROW(UtilsFile::CopyFile(At("missing"), At("a/b/save")), IoError);
    // Both paths lead to the same file, so emptying the target before reading the source would
    // lose the text.
    UtilsFile::CopyFile(At("a/b/save"), At("a/../a/b/save"));
    // The folder "c" does not exist yet, so the copy has to make it.
    UtilsFile::CopyFile(At("a/b/save"), At("c/copy"));
    EXPECT_EQ(UtilsFile::Read(At("a/b/save")), "precious");
    EXPECT_EQ(UtilsFile::Read(At("c/copy")), "precious");
}

TEST_F(UtilsFileTest, CreatesEmptiesAndRemoves) {
    for (const char* name : {"x/one", "x/two", "x.meta"}) UtilsFile::Write(At(name), "text");
    UtilsFile::Clear(At("x/one"));
    UtilsFile::Clear(At("x/absent"));
    UtilsFile::Create(At("x/two"));
    // Reading an absent file also gives empty text, so the next check is needed to show that
    // `Clear` did not create one.
    EXPECT_EQ(UtilsFile::Read(At("x/one")) + UtilsFile::Read(At("x/two")) + UtilsFile::Read(At("x/absent")), "");
    EXPECT_FALSE(UtilsFile::Exists(At("x/absent")));

    EXPECT_FALSE(UtilsFile::Write(At("x"), "onto a folder"));
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre("FileReadWrite path:" + At("x"), "FileReadWrite byteData:False",
                                                       StartsWith("IoError")));
    EXPECT_THROW(UtilsFile::RemoveDirectory(At("x"), false), IoError);
    EXPECT_TRUE(UtilsFile::Exists(At("x/two")));
    // The data folder ends up empty, so "x.meta" has to go together with the folder "x".
    UtilsFile::RemoveDirectory(At("x"), true);
    EXPECT_TRUE(std::filesystem::is_empty(app.DataFolder()));
}

TEST(UtilsPathTest, JoinsAndSplits) {
    EXPECT_EQ(UtilsPath::CombinePath("a\\b", "", "c/", "d", ""), "a/b/c/d");
    // A part that starts at the root discards what came before it.
    EXPECT_EQ(UtilsPath::CombinePath("a", "/root", "b"), "/root/b");
    EXPECT_EQ(UtilsPath::GetDirectory("file:///data/app/a.txt"), "/data/app");
    EXPECT_EQ(UtilsPath::GetDirectory("a.txt") + UtilsPath::GetDirectory("/"), "");
}

TEST(UtilsStringTest, ReadsQueries) {
    using Parameters = UtilsString::Parameters;
    Parameters parameters;
    // The last "a" wins, "c" ends at its second equals sign and the fragment is dropped. The
    // existing %20 is kept, while the bare space and the é are escaped.
    EXPECT_TRUE(UtilsString::ParseUrlParameters("game://open?a=0&a=1&b&c=2=3&d=%20 é#top", parameters));
    EXPECT_EQ(parameters, (Parameters{{"a", "1"}, {"b", ""}, {"c", "2"}, {"d", "%20%20%C3%A9"}}));
    EXPECT_TRUE(UtilsString::ParseUrlParameters("https://game.test/", parameters));
    // An address without a query still counts as parsed and yields one pair of empty texts, with
    // the earlier results cleared.
    EXPECT_EQ(parameters, (Parameters{{"", ""}}));
    EXPECT_FALSE(UtilsString::ParseUrlParameters("/relative?a=1", parameters));
    EXPECT_TRUE(parameters.empty());
    // Unlike the parser above, this one gives "c" an empty value when it has two equals signs.
    EXPECT_EQ(UtilsString::ParseQueryString("x?a=1&b&c=2=3"), (Parameters{{"a", "1"}, {"b", ""}, {"c", ""}}));
}

}  // namespace
}  // namespace MirelSDK
