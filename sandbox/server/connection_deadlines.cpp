#include "sandbox/server/connection_deadlines.h"

#include <algorithm>

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace Mirel::Sandbox {

namespace {

// Where a context keeps its watch.
int ContextIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

}  // namespace

// Where a connection that a watch has taken on keeps it.
int ConnectionDeadlines::ConnectionIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &OnFree);
    return index;
}

ConnectionDeadlines::ConnectionDeadlines(SSL_CTX& context, std::chrono::milliseconds allowed)
    : _allowed(allowed), _watcher([this](const std::stop_token& stop) { Watch(stop); }) {
    SSL_CTX_set_ex_data(&context, ContextIndex(), this);
    SSL_CTX_set_info_callback(&context, &OnStateChange);
}

ConnectionDeadlines::~ConnectionDeadlines() {
    _watcher.request_stop();
    _watcher.join();
}

// The first handshake starts before the server has read a byte of it.
void ConnectionDeadlines::OnStateChange(const SSL* connection, int where, int /*result*/) {
    if ((where & SSL_CB_HANDSHAKE_START) == 0 || SSL_get_ex_data(connection, ConnectionIndex())) return;
    auto* self = static_cast<ConnectionDeadlines*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), ContextIndex()));
    SSL_set_ex_data(const_cast<SSL*>(connection), ConnectionIndex(), self);
    const std::scoped_lock lock(self->_mutex);
    self->_connections[connection] = {SSL_get_fd(connection), std::chrono::steady_clock::now() + self->_allowed};
    self->Changed();
}

// A connection is freed before its socket is closed, so the watch never shuts down a socket that another has been
// given.
void ConnectionDeadlines::OnFree(void* connection, void* deadlines, CRYPTO_EX_DATA* /*data*/, int /*index*/,
                                 long /*argument*/, void* /*extra*/) {
    if (!deadlines) return;
    auto* self = static_cast<ConnectionDeadlines*>(deadlines);
    const std::scoped_lock lock(self->_mutex);
    self->_connections.erase(static_cast<const SSL*>(connection));
    self->Changed();
}

void ConnectionDeadlines::Answering(const SSL* connection) { SetDeadline(connection, std::nullopt); }

void ConnectionDeadlines::Answered(const SSL* connection) {
    SetDeadline(connection, std::chrono::steady_clock::now() + _allowed);
}

void ConnectionDeadlines::SetDeadline(const SSL* connection, std::optional<Moment> deadline) {
    const std::scoped_lock lock(_mutex);
    const auto found = _connections.find(connection);
    if (found == _connections.end()) return;
    found->second.deadline = deadline;
    Changed();
}

// Under the lock.
void ConnectionDeadlines::Changed() {
    ++_changes;
    _changed.notify_all();
}

// A connection whose time is up is shut down, which wakes its thread in whatever read it waits, to end it.
void ConnectionDeadlines::Watch(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        const Moment now = std::chrono::steady_clock::now();
        std::optional<Moment> next;
        for (auto& [tls, connection] : _connections) {
            if (!connection.deadline) continue;
            if (*connection.deadline <= now) {
                shutdown(connection.socket, SHUT_RDWR);
                connection.deadline.reset();
            } else {
                next = std::min(next.value_or(*connection.deadline), *connection.deadline);
            }
        }
        const auto changed = [this, seen = _changes] { return _changes != seen; };
        next ? _changed.wait_until(lock, stop, *next, changed) : _changed.wait(lock, stop, changed);
    }
}

}  // namespace Mirel::Sandbox
