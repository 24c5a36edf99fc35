#include "platform/device/preferences.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/base/files.h"
#include "platform/base/scope_exit.h"
#include "tests/support/test_app.h"

namespace Mirel::Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PreferencesThreadsTest : testing::Test {
    static Preferences& Prefs() { return Preferences::Current(); }

    // Makes the system itself refuse to let any file of this process grow.
    static auto FillTheDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        const rlimit none{0, normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        return ScopeExit([normal] { setrlimit(RLIMIT_FSIZE, &normal); });
    }

    Testing::TestApp app;
};

TEST_F(PreferencesThreadsTest, AKillKeepsWhatAFrameEndOrAFlushWrote) {
    const std::string awkward("a'\0\xFF", 4);
    Prefs().SetString("text", awkward);
    Prefs().SetInt("deleted", 1);
    app.Step();
    Prefs().DeleteKey("deleted");
    Prefs().SetInt("int", -7);
    Prefs().SetFloat("float", 3);
    EXPECT_TRUE(Prefs().Flush());
    Prefs().SetInt("lost", 1);
    app.Relaunch();

    EXPECT_EQ(Prefs().GetString("text"), awkward);
    EXPECT_EQ(Prefs().GetInt("int"), -7);
    EXPECT_EQ(Prefs().GetFloat("float"), 3);
    EXPECT_EQ(Prefs().GetInt("text", 5), 5);
    EXPECT_FALSE(Prefs().HasKey("deleted"));
    EXPECT_FALSE(Prefs().HasKey("lost"));
}

TEST_F(PreferencesThreadsTest, ChangesMadeTogetherAreNotSplitByAFlushAmongThem) {
    const auto onDisk = [this] { return OpenSqliteStore(app.DataFolder())->Load().size(); };
    EXPECT_TRUE(Prefs().FlushTogether([&] {
        Prefs().SetInt("coins", 100);
        EXPECT_FALSE(Prefs().Flush());
        EXPECT_EQ(onDisk(), 0u);
        Prefs().SetInt("rewarded", 1);
    }));
    EXPECT_EQ(onDisk(), 2u);
}

TEST_F(PreferencesThreadsTest, AFullDiskIsReportedOnceAndTheValuesAreWrittenLater) {
    bool flushed = true;
    {
        const auto full = FillTheDisk();
        Prefs().SetInt("first", 1);
        Prefs().SetInt("second", 1);
        flushed = Prefs().Flush();
        Prefs().SetInt("second", 2);
        app.RunFor(3);
    }
    EXPECT_FALSE(flushed);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("The preferences cannot be saved")));
    EXPECT_EQ(Prefs().GetInt("first"), 1);

    app.RunFor(1.1);
    app.Relaunch();
    EXPECT_EQ(Prefs().GetInt("first"), 1);
    EXPECT_EQ(Prefs().GetInt("second"), 2);
}

TEST_F(PreferencesThreadsTest, ACorruptFileIsMovedAsideAndNeverOverwritten) {
    const auto file = app.DataFolder() / "prefs.db";
    for (const std::string aside : {"prefs.db.corrupt-1", "prefs.db.corrupt-2"}) {
        Prefs().SetString("save", std::string(20'000, 's'));
        Prefs().Flush();
        app.Kill();
        Bytes damaged = ReadFile(file);
        damaged.replace(aside.ends_with('1') ? 0 : 4096, 64, 64, '\x7F');  // The header, and then the table.
        WriteFile(file, damaged);
        app.Launch();

        EXPECT_FALSE(Prefs().HasKey("save"));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(ReadFile(app.DataFolder() / aside), damaged);
    }
}

}  // namespace
}  // namespace Mirel::Platform
