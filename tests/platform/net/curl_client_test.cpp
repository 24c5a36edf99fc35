#include "platform/net/curl_client.h"

#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "sandbox/server/tls_server.h"
#include "tests/support/folders.h"

namespace Mirel::Platform {
namespace {

using namespace Sandbox;
using testing::HasSubstr;

struct CurlClientTest : testing::Test {
    HttpAnswer Answer(const HttpCall& call) {
        const std::scoped_lock lock(mutex);
        calls.push_back(call);
        if (call.target == "/silent") return {.delivery = HttpAnswer::Delivery::Never};
        if (call.target == "/moved") return {.status = 302, .headers = {{"Location", "/large"}}, .body = "moved"};
        if (call.target == "/large") return {.body = large};
        if (call.target == "/cut") return {.body = large, .delivery = HttpAnswer::Delivery::Cut};
        return {.headers = {{"Echo", "first"}, {"Echo", "second"}}, .body = call.body};
    }

    std::vector<HttpCall> Calls() {
        const std::scoped_lock lock(mutex);
        return calls;
    }

    std::shared_ptr<HttpsClient> Trusting(const Certificate& trusted) const {
        WriteFile(folder.Path() / "ca.pem", trusted.Pem());
        return MakeCurlClient(folder.Path() / "ca.pem");
    }

    void Finish(const HttpsTransfer& transfer) const {
        while (!transfer.IsDone()) {
            client->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::shared_ptr<HttpsTransfer> Fetch(HttpsRequest request) const {
        if (request.url.starts_with('/')) request.url.insert(0, server.Url());
        auto transfer = client->Start(std::move(request));
        Finish(*transfer);
        return transfer;
    }

    const Bytes large = Bytes(1 << 20, 'a') + Bytes(1 << 20, 'b');
    std::mutex mutex;
    std::vector<HttpCall> calls;
    Testing::TemporaryFolder folder;
    Certificate certificate;
    TlsServer server{{this, &CurlClientTest::Answer}, certificate};
    std::shared_ptr<HttpsClient> client = Trusting(certificate);
};

TEST_F(CurlClientTest, PostsBytesAndReusesItsConnection) {
    client->SetUserAgent("Mirel/1");
    for (const Bytes& body : {Bytes("a\0b", 3), Bytes(), large}) {
        const auto transfer = Fetch(
            {.method = HttpMethod::Post, .url = "/echo", .headers = {{"content-type", "image/png"}}, .body = body});
        ASSERT_TRUE(transfer->Succeeded()) << transfer->ErrorText();
        EXPECT_TRUE(transfer->Body() == body);
        EXPECT_EQ(transfer->Header("ECHO"), "first");
        EXPECT_EQ(Calls().back().method, HttpMethod::Post);
        EXPECT_EQ(FindHeader(Calls().back().headers, "User-Agent"), "Mirel/1");
    }
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST_F(CurlClientTest, SendsNothingToAServerItCannotVerify) {
    client = MakeCurlClient();
    EXPECT_THAT(Fetch({.url = "/echo"})->ErrorText(), HasSubstr("certificate"));

    const Certificate elsewhere("DNS:elsewhere.test");
    const TlsServer impostor({this, &CurlClientTest::Answer}, elsewhere);
    client = Trusting(elsewhere);
    EXPECT_THAT(Fetch({.url = impostor.Url()})->ErrorText(), HasSubstr("host name"));
    EXPECT_THAT(Fetch({.url = "/echo"})->ErrorText(), HasSubstr("certificate"));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(CurlClientTest, SpeaksOnlyHttpsAndFollowsNoRedirect) {
    for (const auto& url :
         {ReplaceAll(server.Url(), "https", "http"), "file://" + folder.Path().string() + "/ca.pem"}) {
        EXPECT_THAT(Fetch({.url = url})->ErrorText(), HasSubstr("not supported")) << url;
    }
    const auto moved = Fetch({.url = "/moved", .sink = [](ByteView) { return false; }});
    EXPECT_EQ(moved->State(), HttpsState::Finished) << "The body of a failure is not for the sink";
    EXPECT_EQ(moved->Status(), 302);
    EXPECT_EQ(Calls().size(), 1);
    EXPECT_THROW(client->Start({.url = server.Url(), .headers = {{"a", "b\r\nc: d"}}}), ArgumentError);
}

TEST_F(CurlClientTest, StreamsToASinkThatMayAbortThrowOrStartAnother) {
    Bytes received;
    std::shared_ptr<HttpsTransfer> second;
    const auto streamed = Fetch({.url = "/large", .sink = [&](ByteView piece) {
                                     if (!second) second = client->Start({.url = server.Url() + "/echo"});
                                     received += piece;
                                     return true;
                                 }});
    Finish(*second);
    EXPECT_TRUE(streamed->Succeeded() && second->Succeeded());
    EXPECT_TRUE(received == large && streamed->Body().empty());
    EXPECT_EQ(streamed->ReceivedBytes(), large.size());

    const auto aborted = Fetch({.url = "/large", .sink = [](ByteView) { return false; }});
    EXPECT_EQ(aborted->State(), HttpsState::Aborted);
    EXPECT_LT(aborted->ReceivedBytes(), large.size());

    const auto failed = Fetch({.url = "/large", .sink = [](ByteView) -> bool { throw IoError("disk full"); }});
    EXPECT_THAT(failed->ErrorText(), HasSubstr("disk full"));
}

TEST_F(CurlClientTest, RefusesACutOrOversizedBody) {
    EXPECT_EQ(Fetch({.url = "/cut"})->State(), HttpsState::Error);
    EXPECT_EQ(Fetch({.url = "/large", .maxBodyBytes = large.size() - 1})->State(), HttpsState::Error);
    EXPECT_TRUE(Fetch({.url = "/large", .maxBodyBytes = large.size()})->Succeeded());
}

TEST_F(CurlClientTest, GivesUpOnSilenceWithoutHoldingOthersUp) {
    auto waiting = client->Start({.url = server.Url() + "/silent"});
    EXPECT_EQ(Fetch({.url = "/silent", .timeoutSeconds = 0.1f})->State(), HttpsState::TimedOut);
    EXPECT_EQ(Fetch({.url = "/silent", .stallSeconds = 0.1f})->State(), HttpsState::TimedOut);
    EXPECT_FALSE(waiting->IsDone());
    waiting.reset();
    EXPECT_TRUE(Fetch({.url = "/echo"})->Succeeded());
}

}  // namespace
}  // namespace Mirel::Platform
