/*
 * Records one answer as a client reports it; `BeginAnswer` must precede `Receive`, since with the
 * status still 0 a sink would be passed over.
 */
#include "platform/net/https_transfer.h"

#include "platform/base/format.h"

namespace Mirel::Platform {

std::string_view FindHeader(const HttpHeaders& headers, std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const auto& [candidate, value] : headers) {
        if (ToLower(candidate) == wanted) return value;
    }
    return {};
}

void HttpsTransfer::BeginAnswer(int status, HttpHeaders headers) {
    _status = status;
    _headers = std::move(headers);
}

bool HttpsTransfer::Receive(ByteView piece) {
    if (IsDone()) return false;
    // The subtraction cannot wrap, as the count never passes the limit: with 8 of 10 bytes
    // received, 2 more fit and 3 end the transfer.
    if (piece.size() > _request.maxBodyBytes - _receivedBytes) {
        End(HttpsState::Error, Format("The answer is longer than {0} bytes", _request.maxBodyBytes));
        return false;
    }
    _receivedBytes += piece.size();
    try {
        if (!_request.sink) {
            _body += piece;
        } else if (HasSuccessStatus() && !_request.sink(piece)) {
            Abort();
        }
    } catch (...) {
        End(HttpsState::Error, DescribeCurrentException());
    }
    // Asked anew, since the sink may have ended the transfer itself.
    return !IsDone();
}

void HttpsTransfer::End(HttpsState state, std::string errorText) {
    if (IsDone()) return;
    _state = state;
    _errorText = std::move(errorText);
}

}  // namespace Mirel::Platform
