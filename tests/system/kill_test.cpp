#include <csignal>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "tests/system/installed_app.h"

// One device is sent SIGKILL again and again. The moments come from the seed, which is 0 unless it is asked for:
//
//     system_tests --gtest_filter='KillTest.*' --gtest_shuffle --gtest_repeat=50

namespace Mirel::Testing {
namespace {

using namespace Platform;
using Sandbox::Fault;

constexpr int Rounds = 4;
constexpr int Taps = 40;
constexpr int CoinsPerPurchase = 100;

std::string Repeat(std::string_view steps, int times) {
    std::string script;
    while (times-- > 0) script += steps;
    return script;
}

struct KillTest : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(app.Play(enterGame + "tap btn_earn\n"));
        // A push that lands before its mark is on the disk rightly ends in the save choice, and a script cannot branch.
        app.Server().Inject({.request = "UpdateUserDataRequest", .kind = Fault::Code, .times = Fault::Always});
    }

    // Kills the program up to `mostMilliseconds` after `hasBegun` first holds.
    void KillWithin(int mostMilliseconds, const Delegate<bool()>& hasBegun) {
        ASSERT_TRUE(app.Await(hasBegun));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (mostMilliseconds * 1000UL)));
        ASSERT_EQ(app.Program().Stop(SIGKILL), 128 + SIGKILL) << app.Program().Output();
    }

    // The next launch reaches the game, and settles whatever was paid for.
    void Relaunch() {
        app.Start(enterGame + InstalledApp::Mark);
        ASSERT_TRUE(app.Await([this] { return app.HasPassedMark() && Purchases("false") == 0; }));
        ASSERT_TRUE(app.Quit());
    }

    int Purchases(const std::string& consumed) const { return app.CountIn("store.jsonl", "\"confirmed\":" + consumed); }

    InstalledApp app;
    const std::string enterGame = InstalledApp::EnterGame;
    std::mt19937 random{GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0U};
};

TEST_F(KillTest, WhileSaving) {
    for (int round = 0; round < Rounds; ++round) {
        const int before = app.SavedCoins();
        app.Start(enterGame + InstalledApp::Mark + Repeat("tap btn_earn\n", Taps));
        ASSERT_NO_FATAL_FAILURE(KillWithin(2000, {&app, &InstalledApp::HasPassedMark}));
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        ASSERT_THAT(app.SavedCoins() - before, testing::AllOf(testing::Ge(0), testing::Le(Taps)));
    }
}

TEST_F(KillTest, WhileBuying) {
    for (int round = 0; round < Rounds; ++round) {
        const int before = Purchases("true");
        app.Start(enterGame + Repeat("tap btn_buy\nsleep 0.1\n", 1000));
        ASSERT_NO_FATAL_FAILURE(KillWithin(500, [&] { return Purchases("") > before; }));
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        ASSERT_EQ(app.SavedCoins(), 1 + Purchases("true") * CoinsPerPurchase);
    }
}

TEST_F(KillTest, WhileDownloading) {
    for (int round = 0; round < Rounds; ++round) {
        // An update and a download from nothing take turns.
        app.PublishRelease();
        if (round % 2 == 1) std::filesystem::remove_all(app.Folder() / "data/content");
        const int before = app.Server().Count("/content/");
        app.Start(enterGame + InstalledApp::Mark);
        // The version and the manifest come before any bundle. A slow check puts an update off to the next launch.
        const auto hasBegun = [&] { return app.Server().Count("/content/") > before + 2 || app.HasPassedMark(); };
        ASSERT_NO_FATAL_FAILURE(KillWithin(300, hasBegun));
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        ASSERT_EQ(app.SavedCoins(), 1);
    }
}

}  // namespace
}  // namespace Mirel::Testing
