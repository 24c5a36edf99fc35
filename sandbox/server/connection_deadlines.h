#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <openssl/types.h>

namespace Mirel::Sandbox {

/// Drops the connections of a TLS server that are slow to ask, so that a few clients that trickle their bytes cannot
/// hold every thread of the server: from the start of its handshake, and again from each answer, a connection has the
/// time allowed to deliver a whole request. No time runs while a request is answered.
///
/// It watches every connection of one context, from its first handshake to its end, and must outlive them all. Any
/// thread.
class ConnectionDeadlines {
public:
    ConnectionDeadlines(SSL_CTX& context, std::chrono::milliseconds allowed);
    ConnectionDeadlines(const ConnectionDeadlines&) = delete;
    ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;
    ~ConnectionDeadlines();

    /// The connection's request has arrived in full.
    void Answering(const SSL* connection);
    /// Its answer is out, and the time for the next request begins.
    void Answered(const SSL* connection);

private:
    using Moment = std::chrono::steady_clock::time_point;

    struct Connection {
        int socket;
        std::optional<Moment> deadline;
    };

    static int ConnectionIndex();
    static void OnStateChange(const SSL* connection, int where, int result);
    static void OnFree(void* connection, void* deadlines, CRYPTO_EX_DATA* data, int index, long argument, void* extra);
    void SetDeadline(const SSL* connection, std::optional<Moment> deadline);
    void Changed();
    void Watch(const std::stop_token& stop);

    const std::chrono::milliseconds _allowed;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::map<const SSL*, Connection> _connections;
    uint64_t _changes = 0;
    std::jthread _watcher;
};

}  // namespace Mirel::Sandbox
