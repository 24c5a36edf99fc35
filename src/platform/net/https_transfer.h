#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/text.h"

namespace Mirel::Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first value of a header, whatever the case of its name; empty when there is none.
std::string_view FindHeader(const HttpHeaders& headers, std::string_view name);

enum class HttpMethod { Get, Post };

struct HttpsRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  ///< Absolute. Any scheme but https ends in an error.
    HttpHeaders headers;
    Bytes body;

    float timeoutSeconds = 0;  ///< For the whole exchange; 0 for no limit.
    float stallSeconds = 0;    ///< For a stretch in which nothing arrives; 0 for no limit.

    /// A longer answer ends in an error. The excess is neither kept nor given to the sink.
    uint64_t maxBodyBytes = 16 << 20;

    /// When set, it is handed the body of a 2xx answer piece by piece, and no body is kept. It answers false to abort
    /// the transfer; what it throws ends the transfer in an error.
    Delegate<bool(ByteView)> sink;
};

enum class HttpsState {
    InProgress,
    Finished,  ///< An answer arrived whole, whatever its status.
    Error,
    Aborted,
    TimedOut,
};

/// One request and as much of its answer as has arrived. Look at it once a frame; let go of it to cancel it.
class HttpsTransfer {
public:
    explicit HttpsTransfer(HttpsRequest request) : _request(std::move(request)) {}

    const HttpsRequest& Request() const { return _request; }

    HttpsState State() const { return _state; }
    bool IsDone() const { return _state != HttpsState::InProgress; }
    /// Finished, with a status from 200 to 299.
    bool Succeeded() const { return _state == HttpsState::Finished && HasSuccessStatus(); }
    /// What went wrong, in the client's words. It may be empty.
    const std::string& ErrorText() const { return _errorText; }

    /// 0 until an answer begins.
    int Status() const { return _status; }
    std::string_view Header(std::string_view name) const { return FindHeader(_headers, name); }
    const Bytes& Body() const { return _body; }
    /// The length of the body so far, kept or given to the sink.
    uint64_t ReceivedBytes() const { return _receivedBytes; }

    /// The sink is not called again.
    void Abort() { End(HttpsState::Aborted); }

    /// How a client reports what arrives. `Receive` answers whether to go on, and only the first `End` counts.
    void BeginAnswer(int status, HttpHeaders headers);
    bool Receive(ByteView piece);
    void End(HttpsState state, std::string errorText = "");

private:
    bool HasSuccessStatus() const { return _status >= 200 && _status <= 299; }

    HttpsRequest _request;
    HttpsState _state = HttpsState::InProgress;
    std::string _errorText;
    int _status = 0;
    HttpHeaders _headers;
    Bytes _body;
    uint64_t _receivedBytes = 0;
};

}  // namespace Mirel::Platform
