#include "sandbox/server/tls_server.h"

#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/net/curl_client.h"
#include "tests/support/folders.h"

namespace Mirel::Sandbox {
namespace {

using namespace Platform;
using namespace std::chrono_literals;

// A client that opens a connection and then never finishes what it has begun: it stops after the first bytes of a
// handshake, after a handshake and the first line of a request, or after a whole request and its answer and the first
// line of the next request.
class SlowClient {
public:
    enum class StopsIn { Handshake, Request, NextRequest };

    SlowClient(int port, StopsIn stops) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw IoError("Cannot connect");
        }
        if (stops == StopsIn::Handshake) {
            constexpr unsigned char RecordHeader[] = {0x16, 0x03, 0x01, 0x02, 0x00};  // A handshake of 512 bytes.
            send(_socket, RecordHeader, sizeof RecordHeader, 0);
            return;
        }
        _tls = SSL_new(_context);
        SSL_set_fd(_tls, _socket);
        if (SSL_connect(_tls) != 1) throw IoError("Cannot shake hands");
        if (stops == StopsIn::NextRequest) {
            Write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            std::string answer(1024, '\0');
            for (size_t length = 0; !answer.substr(0, length).ends_with("served");) {
                const int read = SSL_read(_tls, answer.data() + length, static_cast<int>(answer.size() - length));
                if (read <= 0) throw IoError("No answer");
                length += static_cast<size_t>(read);
            }
        }
        Write("GET / HTTP/1.1\r\n");
    }
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;
    ~SlowClient() {
        SSL_free(_tls);
        SSL_CTX_free(_context);
        close(_socket);
    }

private:
    void Write(std::string_view text) { SSL_write(_tls, text.data(), static_cast<int>(text.size())); }

    int _socket;
    SSL_CTX* _context = SSL_CTX_new(TLS_client_method());
    SSL* _tls = nullptr;
};

TEST(TlsServerTest, ConnectionsThatAreSlowToAskAreDroppedSoThatOthersAreServed) {
    const Certificate certificate;
    const Testing::TemporaryFolder folder;
    WriteFile(folder.Path() / "ca.pem", certificate.Pem());
    for (const auto stops :
         {SlowClient::StopsIn::Handshake, SlowClient::StopsIn::Request, SlowClient::StopsIn::NextRequest}) {
        const TlsServer server([](const HttpCall&) { return HttpAnswer{.body = "served"}; }, certificate, 0, 1s);
        // As many as the server has threads. Each takes one as it connects, before the next.
        std::vector<std::unique_ptr<SlowClient>> slow;
        for (int i = 0; i < 16; ++i) slow.push_back(std::make_unique<SlowClient>(server.Port(), stops));

        const auto client = MakeCurlClient(folder.Path() / "ca.pem");
        const auto transfer = client->Start({.url = server.Url() + "/", .timeoutSeconds = 6});
        while (!transfer->IsDone()) {
            client->Poll();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(transfer->Succeeded()) << static_cast<int>(stops) << ": " << transfer->ErrorText();
        EXPECT_EQ(transfer->Body(), "served");
    }
}

}  // namespace
}  // namespace Mirel::Sandbox
