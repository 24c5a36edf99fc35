/*
 * Checks the sandbox server's answers to the game's requests: sign-in, linked accounts, the saved
 * profile, orders and content files. No network is involved: the fixture hands each request to
 * GameServer::Handle, sealed by the SDK's own MessageHelper, and opens the answer with it. SignIn
 * leaves its access token in SignInState, and the calls that follow act for that player. Restart
 * puts a new server on the same folder and clock, so a test can tell what outlives the old one.
 */
#include "sandbox/server/game_server.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "sdk/codec/utils_sha256.h"
#include "sdk/protocol/api_setting.h"
#include "sdk/protocol/message_types.h"
#include "sdk/protocol/messages.h"
#include "sdk/server/message_helper.h"
#include "sdk/server/sign_in_state.h"
#include "tests/support/test_app.h"

namespace Mirel::Sandbox {
namespace {

using namespace MirelSDK;
using enum ErrorCode;
using Testing::TestApiSecret;

struct GameServerTest : testing::Test {
    GameServerTest() { Restart(); }

    void Restart() {
        // emplace destroys the old server before it builds the new one, which starts with these
        // settings and not with those a test made through Configure.
        server.emplace(ServerSettings{.apiSecret = std::string(TestApiSecret), .contentFolder = app.ContentFolder()},
                       app.clock, folder.Path());
    }

    /// Sends the request `stem`, written in protobuf's text form, and keeps the response.
    ErrorCode Call(const std::string& stem, const std::string& fields = "") {
        const auto request = Protocol::NewMessage(stem + "Request");
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, request.get()));
        // Each call has an envelope of its own, and the one that sealed the request also opens the
        // answer.
        MessageHelper envelope{Bytes(TestApiSecret)};
        const Bytes body = envelope.Serialize(*request);
        const HttpAnswer answer = server->Handle({.target = APISetting::APIElements().at(stem + "Request").uri,
                                                  .headers = {{"user-h", envelope.EntryptedHeader()}},
                                                  .body = body});
        const ResponseInfo info = envelope.Deserialize(answer.body, FindHeader(answer.headers, "user-h"));
        response = info.Message;
        return info.ErrorCode;
    }

    // Only for use after a Call: a cast to a reference throws std::bad_cast if the last answer is
    // of another type. The result belongs to `response`, which the next Call replaces, so copy
    // what has to last.
    template <class Response>
    const Response& Got() const {
        return dynamic_cast<const Response&>(*response);
    }

    // Without a `proof` it signs in by device, with the hash of the device's id followed by the
    // secret. A failed attempt leaves `session` as it was, so its token, empty before the first
    // success, stays in use.
    ErrorCode SignIn(const std::string& device, std::string proof = "") {
        app.device->facts.uniqueId = device;
        if (proof.empty()) proof = Format("check_secret:'{0}'", UtilsSha256::ToSHA256(device + Bytes(TestApiSecret)));
        const ErrorCode code = Call("SignIn", Format("device_id:'{0}' {1}", device, proof));
        if (code == Success) session = Got<Protocol::SignInResponse>();
        SignInState::Current().accessToken = session.access_token();
        return code;
    }

    Testing::TestApp app;
    Testing::TemporaryFolder folder;
    // Declared after the app and the folder it uses, and so destroyed before them.
    std::optional<GameServer> server;
    std::shared_ptr<const Protocol::Message> response;
    Protocol::SignInResponse session;
};

TEST_F(GameServerTest, LetsInOnlyThoseWithProofAndOnlyForAWhile) {
    EXPECT_EQ(Call("Tick"), TokenExpireError);
    EXPECT_EQ(SignIn("a", "check_secret:'guess'"), SigninDeviceError);
    EXPECT_EQ(SignIn("a", "refresh_token:'guess'"), RefreshTokenExpireError);
    // Sent past Call, since a header that cannot be read gets a bare HTTP status instead of an
    // error code in an envelope.
    EXPECT_EQ(server->Handle({.target = "/hb", .headers = {{"user-h", "AAAA"}}}).status, 400);
    ASSERT_EQ(SignIn("a"), Success);
    EXPECT_TRUE(session.is_new_player());
    EXPECT_EQ(Call("Tick"), Success);

    // The server gives the lifetime in milliseconds and the clock takes seconds. The token is
    // already void at the very moment it expires, while the refresh token still works.
    app.clock->Advance(static_cast<double>(session.expire()) / 1000);
    EXPECT_EQ(Call("Tick"), TokenExpireError);
    ASSERT_EQ(SignIn("a", Format("refresh_token:'{0}'", session.refresh_token())), Success);
    EXPECT_FALSE(session.is_new_player());
    EXPECT_EQ(Call("Tick"), Success);
}

TEST_F(GameServerTest, ALinkedAccountLeadsASecondDeviceToTheSamePlayer) {
    server->Configure([](ServerSettings& settings) { settings.oneDeviceAtATime = true; });
    SignIn("a");
    // A copy, because the next successful SignIn overwrites `session`.
    const auto first = session;
    EXPECT_EQ(Call("LinkFB", "fb_token:'ann:1'"), Success);
    EXPECT_EQ(Call("LinkApple", "apple_token:'ann'"), Success);

    SignIn("b");
    EXPECT_NE(session.player_id(), first.player_id());
    // The tokens "ann:1" and "ann:2" differ but stand for one account, which is already linked to
    // the first player.
    EXPECT_EQ(Call("LinkFB", "fb_token:'ann:2'"), FacebookIsLinkedError);
    EXPECT_EQ(Call("LinkApple", "apple_token:'ann'"), AppleIdIsLinkedError);
    ASSERT_EQ(SignIn("b", "fb_token:'ann:2'"), Success);
    EXPECT_EQ(session.player_id(), first.player_id());

    // Goes back to the first device's token, which the second device's sign-in to the same player
    // has pushed out.
    SignInState::Current().accessToken = first.access_token();
    EXPECT_EQ(Call("Tick"), SigninOtherDeviceError);
}

TEST_F(GameServerTest, KeepsAProfileAtOneVersionAcrossRestarts) {
    const std::string push = "user_data{detail_data:'second' remote_version:8} previous_version:5";
    SignIn("a");
    EXPECT_EQ(Call("GetUserData"), DataNotExistsError);
    EXPECT_EQ(Call("UpdateUserData", push), DataNotExistsError);
    EXPECT_EQ(Call("CreateUserData", "user_data{detail_data:'first' remote_version:5}"), Success);
    Restart();
    // There was no new sign-in after the restart, so both the profile and the session must have
    // been kept.
    EXPECT_EQ(Call("CreateUserData", "user_data{detail_data:'again'}"), DataConflictError);

    // The update is carried out twice. The first pass moves the profile from version 5 to 8; the
    // second still names 5 as the previous version and is refused, and its answer brings the
    // profile as it now stands. The fault names its request, so the GetUserData in between does
    // not use it up.
    server->Inject({.request = "UpdateUserDataRequest", .kind = Fault::Repeat});
    EXPECT_EQ(Call("GetUserData", "previous_version:5"), Success);
    EXPECT_EQ(Call("UpdateUserData", push), DataConflictError);
    EXPECT_EQ(response->ShortDebugString(), R"(user_data { detail_data: "second" remote_version: 8 })");

    server->Configure([](ServerSettings& settings) { settings.minimumVersionCode = 101; });
    EXPECT_EQ(Call("GetUserData", "previous_version:8"), DataClientVersionError);
}

TEST_F(GameServerTest, OneTransactionPaysForOneOrder) {
    // Returns the order's id as a field in text form, with a space at the end so that more fields
    // can follow.
    const auto prepare = [&] {
        Call("PrepareOrder", "product_id:'gems'");
        return Format("order_id:'{0}' ", Got<Protocol::PrepareOrderResponse>().order().order_id());
    };
    const std::string payment = "receipt:'r' transaction_id:'t'";
    SignIn("a");
    const std::string first = prepare();
    const std::string second = prepare();
    EXPECT_EQ(Call("FinishOrder", first), OrderNotVerifiedError);

    // The faults strike the next two calls in turn. The first never reaches the server, so the
    // transaction stays free; the second is carried out, and only its answer is lost. That is why,
    // after the restart, the first order verifies as repeated and the second is refused the same
    // transaction.
    server->Inject({.kind = Fault::Disconnect});
    server->Inject({.kind = Fault::LoseAnswer});
    Call("VerifyOrder", second + payment);
    Call("VerifyOrder", first + payment);
    Restart();
    EXPECT_EQ(Call("VerifyOrder", first + payment), Success);
    EXPECT_TRUE(Got<Protocol::VerifyOrderResponse>().order().is_repeated());
    EXPECT_EQ(Call("VerifyOrder", second + payment), OrderVerifyError);

    EXPECT_EQ(Call("FinishOrder", first), Success);
    EXPECT_EQ(Call("FinishOrder", first), OrderFinishedError);
    EXPECT_EQ(Call("VerifyOrder", first + payment), OrderFinishedError);
    EXPECT_EQ(Call("LoadOrders"), Success);
    // A finished order is no longer listed; the one left is the second, never paid for.
    EXPECT_EQ(Got<Protocol::LoadOrdersResponse>().orders_size(), 1);
    SignIn("b");
    // To another player the order does not exist, rather than being finished.
    EXPECT_EQ(Call("FinishOrder", first), OrderNotExistsError);
}

TEST_F(GameServerTest, ServesContentAndNothingOutsideIt) {
    WriteFile(app.ContentFolder() / "v1/a b", "bytes");
    WriteFile(app.ContentFolder() / "../private", "secret");
    const auto get = [&](std::string target) { return server->Handle({HttpMethod::Get, std::move(target)}); };
    // The path is decoded and the query dropped before the file is looked up.
    EXPECT_EQ(get("/content/v1/a%20b?t=1").body, "bytes");
    // A folder, a way out of the folder, the same way in encoded form, and a path that is not
    // under /content.
    for (const auto* target : {"/content/v1", "/content/../private", "/content/%2e%2e%2fprivate", "/private"}) {
        EXPECT_EQ(get(target).status, 404) << target;
    }

    // The first matching request passes, the next two fail, and then the fault is used up. A
    // target matches by its beginning, so a whole folder can be made to fail.
    server->Inject({.request = "/content/v1/", .kind = Fault::Status, .skip = 1, .times = 2, .status = 503});
    for (const int status : {200, 503, 503, 200}) EXPECT_EQ(get("/content/v1/a%20b").status, status);
}

}  // namespace
}  // namespace Mirel::Sandbox
