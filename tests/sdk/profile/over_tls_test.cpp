/*
 * Plays whole account and profile sessions against the sandbox server with the traffic carried
 * over TLS. TlsDevice joins a PlayerDevice to a TlsLink, and its waits run through the link until
 * an answer is in, not for a fixed number of frames. One test takes a single device through an
 * expired token and a kill; the other lets two devices share a server and disagree.
 */
#include <gtest/gtest.h>

#include "proto/account.pb.h"
#include "tests/sdk/profile/player_device.h"
#include "tests/support/tls_link.h"

namespace MirelSDK {
namespace {

// A device whose every request goes through libcurl, TLS and a socket.
struct TlsDevice {
    explicit TlsDevice(std::shared_ptr<Mirel::Sandbox::GameServer> server = nullptr) {
        if (server) app.network->server = std::move(server);
        app.GetEngine();
        tls.emplace(app);
        // The hubs were first started before the link existed, so they are started again with it
        // in place.
        app.Restart();
    }

    bool SignIn() {
        const auto result = std::make_shared<std::optional<bool>>();
        app.Account().Login([result](bool success) { *result = success; }, nullptr, "test");
        // An unanswered login ends at the &&, so the empty optional is not read.
        return tls->RunUntil([&] { return result->has_value(); }) && **result;
    }

    /// Sets the level and pushes until the server has confirmed it or a conflict is open.
    bool Reach(int level) {
        app.Player().Level = level;
        // The assignment has already raised the local version, so a confirmed version at or above
        // this one includes the new level.
        const uint64_t version = app.Store().LocalVersion();
        return tls->RunUntil([&] {
            // Asked for again at each check, so that a push that failed is followed by another.
            app.Store().SetSyncForceRemote(true);
            return std::stoull(app.Stored("sp-v")) >= version || app.Store().IsProfileConflict();
        });
    }

    PlayerDevice app;
    // Declared after the app it is built on, and therefore destroyed before it.
    std::optional<Mirel::Testing::TlsLink> tls;
};

bool ServerHasLevel(PlayerDevice& app, int level) {
    // Looks at the first player only, which suits a server that has just one.
    const auto document = JsonNode::Parse(app.Server().Players().at(0).profile.value().document, "server");
    return document.At("ProfilePlayerInfo").At("_Level").As<int>() == level;
}

TEST(OverTls, APlayerSignsInPushesOutlivesTheTokenAndComesBackAfterAKill) {
    TlsDevice phone;
    PlayerDevice& app = phone.app;
    ASSERT_TRUE(phone.SignIn());
    EXPECT_EQ(app.TakeEvents(), (Texts{"EventSignIn", "EventProfileCreated"}));
    ASSERT_TRUE(phone.Reach(1));
    EXPECT_TRUE(ServerHasLevel(app, 1));

    app.Server().ExpireAccessTokens();
    ASSERT_TRUE(phone.Reach(2));
    EXPECT_TRUE(ServerHasLevel(app, 2));
    EXPECT_FALSE(app.Server().Last<Protocol::SignInRequest>()->refresh_token().empty());
    const int signIns = app.Server().Count("SignInRequest");

    app.Restart();
    EXPECT_EQ(app.Player().Level, 2);
    ASSERT_TRUE(phone.SignIn());
    ASSERT_TRUE(phone.Reach(3));
    EXPECT_TRUE(ServerHasLevel(app, 3));
    // An unchanged count shows that the login after the kill got by without a new sign-in request.
    EXPECT_EQ(app.Server().Count("SignInRequest"), signIns);
}

TEST(OverTls, TwoDevicesMeetAConflictAndResolveItEachWay) {
    TlsDevice phone;
    ASSERT_TRUE(phone.SignIn());
    ASSERT_TRUE(phone.Reach(5));

    TlsDevice tablet(phone.app.network->server);
    ASSERT_TRUE(tablet.SignIn());
    tablet.app.Store().ResolveProfileConflict(true);
    EXPECT_EQ(tablet.app.TakeEvents(), (Texts{"EventSignIn", "EventProfileConflict", "EventProfileResolved server",
                                              "EventProfileReplaced chosen"}));
    EXPECT_EQ(tablet.app.Player().Level, 5);
    // While this flag is set, changes are not saved. Clearing it lets the tablet play on without a
    // restart.
    tablet.app.Store().IsWaitRestart = false;
    ASSERT_TRUE(tablet.Reach(6));

    // Succeeds because a conflict opens, not because level 7 arrived: the tablet has pushed level
    // 6 in the meantime.
    ASSERT_TRUE(phone.Reach(7));
    ASSERT_TRUE(phone.app.Store().IsProfileConflict());
    EXPECT_TRUE(ServerHasLevel(phone.app, 6));
    phone.app.Store().ResolveProfileConflict(false);
    ASSERT_TRUE(phone.Reach(7));
    EXPECT_TRUE(ServerHasLevel(phone.app, 7));
}

}  // namespace
}  // namespace MirelSDK
