/*
 * Plays the sample game as a real process against the sandbox server, and checks what a run leaves
 * behind: saved coins, the log files in the data folder, what the server received and what the
 * program printed. Each test has its own InstalledApp, so its first launch starts with nothing
 * downloaded. Coins are read after the program has ended, as Inspect demands.
 */
#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/device/preferences.h"
#include "sdk/account/account_tokens.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/protocol/messages.h"
#include "tests/system/installed_app.h"

namespace Mirel::Testing {
namespace {

using namespace MirelSDK;
using testing::HasSubstr;
using testing::Not;

struct RealProgramTest : testing::Test {
    int Events(const std::string& name) const {
        // The search is for the exact text of a line, so it depends on the order of the keys and
        // on there being no spaces. The closing quote keeps a longer name with the same beginning
        // from counting.
        return app.CountIn("analytics.jsonl", R"({"package":"ThinkingAnalytics","call":"event","name":")" + name + '"');
    }

    bool HasConsumedPurchase() const { return app.CountIn("store.jsonl", R"("confirmed":true)") > 0; }

    InstalledApp app;
    const std::string enterGame = InstalledApp::EnterGame;
};

TEST_F(RealProgramTest, TheFirstLaunchDownloadsTheGameAndALaterOneNeedsNoServer) {
    ASSERT_TRUE(app.Play(enterGame + "tap btn_earn\n"));
    EXPECT_THAT(app.Program().Output(), Not(HasSubstr("[Error]")));
    EXPECT_EQ(app.Server().Players().size(), 1);
    EXPECT_EQ(app.SavedCoins(), 1);

    app.StopServer();
    ASSERT_TRUE(app.Play(enterGame + "tap btn_earn\n"));
    EXPECT_EQ(app.SavedCoins(), 2);
}

TEST_F(RealProgramTest, TakingTheServersSaveRestartsTheGameOnIt) {
    ASSERT_TRUE(app.Play(enterGame + "tap btn_earn\n"));
    app.Server().EditPlayer(app.Server().Players().at(0).id, [](Sandbox::Player& player) {
        player.profile = {R"({"ProfilePlayerInfo": {"_ItemDataDic": {"1": {"_ItemId": 1, "_Count": 77}}}})", 100'000};
    });
    // A launch fetches the server's save only when it has to sign in.
    app.Inspect([] {
        AccountTokens().DropAccessToken();
        // The next launch is another process, so the dropped token has to be gone from the disk by
        // then.
        Preferences::Current().Flush();
    });

    // Waiting for UILoading to show before waiting for it to go keeps the last tap from landing in
    // the game as it was before the restart.
    ASSERT_TRUE(app.Play(enterGame + R"(
        tap img_backgroundRed
        tap UISelectProfilePanel/btn_content/btn_confirm
        wait btn_confirm/img_confirm
        tap UISelectProfiletConfirmPanel/btn_content/btn_confirm
        wait UILoading
        gone UILoading
        tap btn_earn
    )"));
    // The server's 77 and one tap. The local save would have led to 2.
    EXPECT_EQ(app.SavedCoins(), 78);
}

TEST_F(RealProgramTest, APurchaseAndAnAdArePaidOutAndReported) {
    app.Start(enterGame + "tap btn_buy\ntap btn_ad\n");
    ASSERT_TRUE(app.Await([this] { return HasConsumedPurchase() && Events("ad_result") > 0; }));
    ASSERT_TRUE(app.Quit());

    // 100 for the purchase and 10 for the ad.
    EXPECT_EQ(app.SavedCoins(), 110);
    EXPECT_EQ(Events("purchase"), 1);
    EXPECT_EQ(Events("ad_result"), 1);
}

TEST_F(RealProgramTest, TheVerboseLogHoldsNoTokenReceiptOrSecret) {
    std::string log;
    std::vector<std::string> secrets;
    // Has to run after the program has ended and before the next Start, which replaces both the
    // program and its output. The tokens are gathered after each run, since the second one gets
    // others.
    const auto collect = [&] {
        log += app.Program().Output();
        app.Inspect([&] {
            for (const auto key : {AccountTokens::AccessTokenKey, AccountTokens::RefreshTokenKey}) {
                secrets.push_back(UtilsEncryption::DecodeString(Preferences::Current().GetString(key)));
            }
        });
    };

    // The first launch is handed its tokens. The second reads them back, has them refused and gets others.
    app.Start(enterGame + "tap btn_buy\n");
    ASSERT_TRUE(app.Await([this] { return HasConsumedPurchase(); }));
    ASSERT_TRUE(app.Quit());
    secrets.push_back(app.Server().Last<Protocol::SignInRequest>()->check_secret());
    collect();

    app.Server().ExpireAccessTokens();
    app.Start("");
    ASSERT_TRUE(app.Await([this] { return app.Program().Output().find("OnLoginSuccess") != std::string::npos; }));
    ASSERT_TRUE(app.Quit());
    collect();

    for (const auto& file : std::filesystem::directory_iterator(app.Folder() / "secrets")) {
        secrets.emplace_back(Trim(ReadFile(file)));
    }
    secrets.emplace_back("TransactionID");  // Only receipts spell it so, however they are quoted.
    // Proves that the word really occurs in a receipt, as its absence from the log would otherwise
    // show nothing. The next check proves that the log did mention a receipt, with its contents
    // masked.
    ASSERT_THAT(app.Server().Last<Protocol::VerifyOrderRequest>()->SerializeAsString(), HasSubstr(secrets.back()));
    ASSERT_THAT(log, HasSubstr(R"("Receipt":"***")"));
    for (const std::string& secret : secrets) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace Mirel::Testing
