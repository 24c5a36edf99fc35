#include "sandbox/server/tls_server.h"

#include <atomic>
#include <future>

#include <httplib.h>

#include "platform/base/format.h"
#include "sandbox/server/connection_deadlines.h"

namespace Mirel::Sandbox {

using namespace Platform;
using namespace std::chrono_literals;
using Delivery = HttpAnswer::Delivery;

namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* ContentType = "application/octet-stream";
constexpr size_t LongestRequest = 32 << 20;
constexpr size_t ThreadCount = 16;
constexpr size_t RequestsPerConnection = 1000;
constexpr time_t IdleSeconds = 2;  // Stopping waits this long for a client that keeps its connection.

/// The library's pool, which is handed one job for each connection.
class CountingPool final : public httplib::ThreadPool {
public:
    explicit CountingPool(std::atomic<int>& count) : ThreadPool(ThreadCount), _count(count) {}

    void enqueue(std::function<void()> job) override {
        ++_count;
        ThreadPool::enqueue(std::move(job));
    }

private:
    std::atomic<int>& _count;
};

// Promises one byte more than there is, so that even an empty body can be seen to break off.
void SendHalfAndHangUp(const Bytes& body, httplib::Response& response) {
    response.set_content_provider(body.size() + 1, ContentType, [body](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    });
}

}  // namespace

struct TlsServer::Parts {
    Parts(Handler answerer, const Certificate& certificate, std::chrono::milliseconds slowestRequest)
        : handler(std::move(answerer)),
          server(certificate.Get(), certificate.Key()),
          deadlines(*server.ssl_context(), slowestRequest) {}

    void Serve(const httplib::Request& request, httplib::Response& response) {
        deadlines.Answering(request.ssl);
        const HttpAnswer answer = handler({.method = request.method == "POST" ? HttpMethod::Post : HttpMethod::Get,
                                           .target = request.target,
                                           .headers = {request.headers.begin(), request.headers.end()},
                                           .body = request.body});
        if (answer.delivery == Delivery::Never) stopping.wait(false);
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        if (answer.delivery != Delivery::Whole) return SendHalfAndHangUp(answer.body, response);
        response.set_content(answer.body, ContentType);
    }

    Handler handler;
    httplib::SSLServer server;
    ConnectionDeadlines deadlines;
    int port = 0;
    std::atomic<int> connectionCount = 0;
    std::atomic<bool> stopping = false;
    std::future<void> listening;
};

TlsServer::TlsServer(Handler handler, const Certificate& certificate, int port,
                     std::chrono::milliseconds slowestRequest)
    : _parts(std::make_unique<Parts>(std::move(handler), certificate, slowestRequest)) {
    httplib::SSLServer& server = _parts->server;
    const auto serve = [this](const auto& request, auto& response) { _parts->Serve(request, response); };
    server.Get(".*", serve).Post(".*", serve);
    server.set_logger([this](const auto& request, const auto&) { _parts->deadlines.Answered(request.ssl); });
    server.new_task_queue = [this] { return new CountingPool(_parts->connectionCount); };
    server.set_tcp_nodelay(true).set_payload_max_length(LongestRequest);
    server.set_keep_alive_max_count(RequestsPerConnection).set_keep_alive_timeout(IdleSeconds);
    // The library's own options would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    _parts->port = port == 0 ? server.bind_to_any_port(Loopback) : server.bind_to_port(Loopback, port) ? port : -1;
    if (_parts->port < 0) throw IoError(Format("Cannot listen on {0}:{1}", Loopback, port));
    _parts->listening = std::async(std::launch::async, [&server] { server.listen_after_bind(); });
    // A stop that came before the listening began would be missed.
    while (!server.is_running() && _parts->listening.wait_for(1ms) == std::future_status::timeout) {
    }
}

TlsServer::~TlsServer() {
    _parts->stopping = true;
    _parts->stopping.notify_all();
    _parts->server.stop();
    _parts->listening.wait();
}

int TlsServer::Port() const { return _parts->port; }
std::string TlsServer::Url() const { return Format("https://{0}:{1}", Loopback, Port()); }
int TlsServer::ConnectionCount() const { return _parts->connectionCount; }

}  // namespace Mirel::Sandbox
