/*
 * Sends requests through the message hub to a sandbox server and records what the caller hears, as
 * one line of text for each event or callback. Time moves when a test runs the app, so timeouts,
 * latency and heartbeats are exact. Most tests use the simulated network; two go through TLS with
 * a curl client or a TLS link. Faults injected into the server shape its next answers.
 */
#include "sdk/server/https_msg_hub.h"

#include <gmock/gmock.h>

#include "platform/base/format.h"
#include "platform/net/curl_client.h"
#include "sdk/codec/utils_sha256.h"
#include "sdk/codec/utils_sign.h"
#include "sdk/codec/utils_zip.h"
#include "sdk/core/project_config.h"
#include "sdk/core/utils_time.h"
#include "sdk/events/events.h"
#include "sdk/protocol/messages.h"
#include "sdk/server/sign_in_state.h"
#include "sdk/server/utils_app_update.h"
#include "tests/support/test_network.h"
#include "tests/support/tls_link.h"

namespace MirelSDK {
namespace {

using namespace Protocol;
using namespace Mirel::Sandbox;
using namespace Mirel::Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

struct HttpsMsgHubTest : testing::Test {
    HttpsMsgHubTest() {
        // Events and callbacks go into the same list, so a test can also check which came first.
        UtilsEvent::Subscribe<EventServerError>(
            [this](const EventServerError& error) { heard.push_back(Format("event {0}", error.ErrorCode)); });
    }

    // A success is recorded as "ok", a failure as code, text and response. Trim removes the space
    // left behind when the response prints as nothing.
    template <class Response, class Request>
    void Send(Request request) {
        HttpsMsgHub::Instance().Send<Response>(
            std::move(request), [this](const Response&) { heard.emplace_back("ok"); },
            [this](ErrorCode code, const std::string& text, const Response& response) {
                heard.emplace_back(
                    Trim(Format("{0} {1} {2}", static_cast<int>(code), text, response.ShortDebugString())));
            });
    }

    void AskForConfig() {
        LoadConfigRequest request;
        request.set_config_key("recommendVer");
        Send<LoadConfigResponse>(request);
    }

    // Empties the list as it returns it, so each call reports what arrived since the previous one.
    std::vector<std::string> HeardWithin(double seconds) {
        app.RunFor(seconds);
        return std::exchange(heard, {});
    }

    void SignIn() {
        SignInRequest request;
        request.set_device_id("test-device");
        request.set_check_secret(UtilsSha256::ToSHA256(Format("test-device{0}", TestApiSecret)));
        // Locked marks a sign-in under way, and must be set before sending so that requests made
        // meanwhile wait for it. The callback then stores the token and releases them.
        account.state = LoginState::Locked;
        HttpsMsgHub::Instance().Send<SignInResponse>(
            request, [this](const SignInResponse& answer) { account = {LoginState::HasLogin, answer.access_token()}; });
    }

    TestApp app;
    // The references below point into objects that app sets up, so app has to be declared first.
    GameServer& server = *app.network->server;
    SignInState& account = SignInState::Current();
    std::vector<std::string> heard;
};

// Send does not report a refusal on the spot: nothing is heard until a frame runs, and then the
// five errors come one per frame, in the order of the calls.
TEST_F(HttpsMsgHubTest, RefusesWhatItCannotSendOneErrorAFrame) {
    Send<TickResponse>(std::shared_ptr<TickRequest>());
    Send<TickResponse>(UserData());
    Send<UserData>(TickRequest());
    Send<TickResponse>(SignInRequest());
    Send<TickResponse>(TickRequest());
    EXPECT_THAT(heard, IsEmpty());
    for (const char* expected :
         {"2 请求不能为null", "2 请求类型不对,必须以Request结尾", "2 返回类型不对,必须以Response结尾UserData",
          "2 类型不配对,request类型和response的类型前缀名必须相同,TickResponse", "16 Must login"}) {
        EXPECT_THAT(HeardWithin(TestApp::FrameSeconds), ElementsAre(expected));
    }

    app.device->online = false;
    app.Step();
    Send<TickResponse>(TickRequest());
    AskForConfig();
    // The tick request gets the network error although nobody is signed in, so the connection is
    // checked before the login.
    EXPECT_THAT(HeardWithin(1), ElementsAre("5 Bad network", "5 Bad network"));
    EXPECT_EQ(server.Count(), 0);
}

// Keeps what it is asked to send, and sends nothing.
class ListeningNetwork final : public HttpsClient {
public:
    void Poll() override {}
    std::vector<HttpsRequest> requests;

private:
    // The caller must still own the transfer during this call, or lock() gives null. The vector
    // keeps its own request, which outlives the transfer.
    void Add(std::weak_ptr<HttpsTransfer> transfer) override { requests.push_back(transfer.lock()->Request()); }
};

TEST_F(HttpsMsgHubTest, PostsOctetsUnderTheAppsOwnAgent) {
    const auto network = std::make_shared<ListeningNetwork>();
    // Must come before the request, which goes to the client provided at that time.
    app.GetEngine().Provide<HttpsClient>(network);
    AskForConfig();
    ASSERT_EQ(network->requests.size(), 1U);
    const HttpsRequest& request = network->requests[0];
    EXPECT_EQ(request.method, HttpMethod::Post);
    EXPECT_EQ(FindHeader(request.headers, "content-type"), "application/octet-stream");
    EXPECT_EQ(FindHeader(request.headers, "User-Agent"), "Mirel/Google/1.0.0");
}

TEST_F(HttpsMsgHubTest, AnEnvelopeThatCannotBeBuiltStillEndsInACallback) {
    ProjectConfig::Instance().SetAPISecret("");
    AskForConfig();
    // The exception from building the envelope must reach the caller as code 1 through the
    // callback, not escape from Send.
    EXPECT_THAT(HeardWithin(1), ElementsAre(MatchesRegex("1 .*RangeError.*")));
}

TEST_F(HttpsMsgHubTest, AnnouncesAServerErrorAndThenHandsOverItsResponse) {
    // The fault applies to one answer, so the second request ends in "ok". The first caller still
    // gets the parsed response next to the error code.
    server.Inject({.kind = Fault::Code, .code = ErrorCode::DataConflictError, .response = "\x0A\x03\x0A\x01x"});
    AskForConfig();
    AskForConfig();
    EXPECT_THAT(HeardWithin(1),
                ElementsAre("event DataConflictError", R"(50 DataConflictError config { config_str: "x" })", "ok"));
}

TEST_F(HttpsMsgHubTest, HoldsARequestForTheSignInAndSendsItWithTheNewToken) {
    app.network->latencySeconds = 2;
    SignIn();
    Send<TickResponse>(TickRequest());
    EXPECT_THAT(HeardWithin(1), IsEmpty());
    EXPECT_EQ(server.Count("TickRequest"), 0);
    // The sign-in takes 2 seconds and the held request another 2, which fits in the 1 + 4 seconds
    // run here.
    EXPECT_THAT(HeardWithin(4), ElementsAre("ok"));
}

TEST_F(HttpsMsgHubTest, WaitsOutItsBudgetOfFramesEvenWhenTheSignInFails) {
    account.state = LoginState::AccessTokenExpired;
    Send<TickResponse>(TickRequest());
    account.state = LoginState::NoLogin;
    // One frame of 40 seconds uses up a single frame of the budget. A wait measured in seconds
    // would have ended here.
    app.Step(40);
    EXPECT_THAT(HeardWithin(14.9), IsEmpty());
    EXPECT_THAT(HeardWithin(0.2), ElementsAre("7 Login timeout"));
}

TEST_F(HttpsMsgHubTest, SilenceEndsAtTheLongerOfTheTwoTimeOuts) {
    account.state = LoginState::HasLogin;
    server.Inject({.kind = Fault::Silence, .times = Fault::Always});
    Send<TickResponse>(TickRequest());
    Send<PrepareOrderResponse>(PrepareOrderRequest());
    EXPECT_THAT(HeardWithin(14.9), IsEmpty());
    // One request gives up between 14.9 and 19.9 seconds, the other between 19.9 and 20.2. Their
    // lines read alike, so the test does not tell which is which.
    EXPECT_THAT(HeardWithin(5), ElementsAre("7 Timeout"));
    EXPECT_THAT(HeardWithin(0.3), ElementsAre("7 Timeout"));
    EXPECT_EQ(server.Count(), 2);
}

TEST_F(HttpsMsgHubTest, BeatsEveryScaledMinuteAndFollowsAnyServerTimeButZero) {
    int beats = 0;
    UtilsEvent::Subscribe<EventHeartBeat>([&](const EventHeartBeat&) { ++beats; });
    SignIn();
    app.RunFor(59, 0.5);
    // With the scale at 0 the 100 seconds add nothing to the 59 already counted, so the first beat
    // is still one scaled second away.
    app.GetEngine().SetTimeScale(0);
    app.RunFor(100, 0.5);
    EXPECT_EQ(beats, 0);

    app.GetEngine().SetTimeScale(1);
    // The first beat is answered with success but no server time, which reads as zero and must not
    // be adopted as the clock.
    server.Inject({.kind = Fault::Code, .code = ErrorCode::Success});
    app.RunFor(5, 0.5);
    EXPECT_EQ(beats, 1);
    EXPECT_FALSE(UtilsTime::TimeIsServer());

    app.RunFor(60, 0.5);
    EXPECT_EQ(beats, 2);
    // The second beat gets an ordinary answer, and the time then follows the server's clock.
    EXPECT_NEAR(UtilsTime::TimeSeconds(), std::chrono::system_clock::to_time_t(app.clock->UtcNow()), 5);
}

// Makes a fault whose function edits the server's finished answer in place.
Fault Altered(Callback<HttpAnswer&> alter) { return {.kind = Fault::Alter, .alter = std::move(alter)}; }

TEST_F(HttpsMsgHubTest, OverTlsEveryBadAnswerEndsInOneErrorAndTheNextRequestWorks) {
    TlsLink tls(app);
    // Announces a gzipped body in a properly encrypted header, so the failure comes from unpacking
    // the plain body and not from reading the header.
    const std::string gzippedHeader = ToBase64(UtilsSign::Encrypt(TestApiSecret, "1;0;"));
    // Each outcome is a regular expression for the lines heard, joined with bars. In "event
    // UnknownError.1 Unknown" the dot matches such a bar, as two lines are expected. A 304 without
    // a body counts as success, and the header name is matched whatever its case.
    const struct {
        Fault fault;
        std::string outcome;
    } cases[] = {
        {{.kind = Fault::Status, .status = 500}, "6 500"},
        {Altered([](HttpAnswer& answer) { answer.status = 302; }), "6 302"},
        {Altered([](HttpAnswer& answer) { answer = {.status = 304, .headers = answer.headers}; }), "ok"},
        {{.kind = Fault::Disconnect}, "1 .*closed.*"},
        {{.kind = Fault::CutBody}, "1 .*closed.*"},
        {Altered([](HttpAnswer& answer) { answer.body.pop_back(); }), "1 .*not a LoadConfigResponse"},
        {Altered([](HttpAnswer& answer) { answer.body.resize(17 << 20); }), "1 The answer is longer than .*"},
        {Altered([](HttpAnswer& answer) { answer.headers = {{"user-h", "<html>"}}; }), "1 .*Base64.*"},
        {Altered([](HttpAnswer& answer) { answer.headers = {{"user-h", "AAAA"}}; }), "1 .*too few fields"},
        {Altered([](HttpAnswer& answer) { answer = {}; }), "event UnknownError.1 Unknown"},
        {Altered([&](HttpAnswer& answer) { answer.headers = {{"User-H", gzippedHeader}}; }), "1 .*gzip.*"},
        // The server gzips this into some 64 KB.
        {{.kind = Fault::Code, .response = Bytes(UtilsZip::MaxDecompressedSize + 1, 0)}, "1 .*more than 64 MiB"},
    };
    for (const auto& [fault, outcome] : cases) {
        server.Inject(fault);
        std::string all;
        // The fault spoils the first answer; the second request must succeed, which shows that the
        // failure left nothing broken behind.
        for (int request = 0; request < 2; ++request) {
            AskForConfig();
            ASSERT_TRUE(tls.RunUntil([&] { return !heard.empty(); })) << outcome;
            // The extra 0.1 seconds collects lines that follow the first, and would also expose a
            // callback made twice.
            for (const std::string& line : HeardWithin(0.1)) all += line + "|";
        }
        EXPECT_THAT(all, MatchesRegex(outcome + "\\|ok\\|"));
    }
}

TEST_F(HttpsMsgHubTest, AnUntrustedServerHearsNothing) {
    TlsLink tls(app);
    // This client does not accept the test server's certificate, so the handshake fails before any
    // request is sent and the server counts none.
    app.GetEngine().Provide<HttpsClient>(MakeCurlClient());
    AskForConfig();
    ASSERT_TRUE(tls.RunUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(HeardWithin(1), ElementsAre(MatchesRegex("1 .*certificate.*")));
    EXPECT_EQ(server.Count(), 0);
}

TEST_F(HttpsMsgHubTest, TheAppVersionStatusOnlyRises) {
    UtilsEvent::Subscribe<EventCheckUpdate>([&](const EventCheckUpdate& event) {
        EXPECT_EQ(event.checkUpdateEventType, EventCheckUpdate::CHECK_UPDATE_EVENT_TYPE_FINISH);
        EXPECT_TRUE(event.param && event.param->Find("build"));
        heard.push_back(ToText(event.updateResult));
    });
    // The running build is 100. Text that is not JSON, or has no object under "gg", raises no
    // event. Builds too large for an integer count as no update, while numbers and flags written
    // as strings are understood. The order matters, because the status carries over: the last row
    // has no force flag but still reports Force after the row before it.
    const std::pair<std::string, std::vector<std::string>> checks[] = {
        {"not json", {}},
        {"[]", {}},
        {R"({"gg": 120})", {}},
        {R"({"gg": {"build": 100, "force": true}})", {"Newest"}},
        {R"({"gg": {"build": 1e12, "force": true}})", {"Newest"}},
        {R"({"gg": {"build": 1e999, "force": true}})", {"Newest"}},
        {R"({"gg": {"build": "130", "force": "false"}})", {"Suggested"}},
        {R"({"gg": {"build": 130, "force": -1e999}})", {"Suggested"}},
        {R"({"gg": {"build": 101, "force": true}})", {"Force"}},
        {R"({"gg": {"build": 101}})", {"Force"}},
    };
    for (const auto& check : checks) {
        server.Configure([&](ServerSettings& settings) { settings.config["recommendVer"] = check.first; });
        UtilsAppUpdate::SyncAppVersionUpdateInfo();
        EXPECT_EQ(HeardWithin(0.2), check.second) << check.first;
    }
}

}  // namespace
}  // namespace MirelSDK
