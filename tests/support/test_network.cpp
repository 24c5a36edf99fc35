/*
 * Carries each request to the game server as a flight that Poll moves forward. Advance hands the
 * request over once and keeps the answer; later polls pass it on through Deliver, as far as
 * latency and speed allow. Times are seconds on the engine's clock, so nothing moves unless that
 * clock does.
 */
#include "tests/support/test_network.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/device/device.h"

namespace Mirel::Testing {

using namespace Platform;
using Delivery = Sandbox::HttpAnswer::Delivery;

namespace {

constexpr size_t PieceSize = 16 << 10;

double Now() { return std::chrono::duration<double>(Engine::Current().GetClock().Elapsed()).count(); }

// A limit of 0 means no limit, and reaching the limit exactly is not yet too late.
bool HasPassed(float seconds, double since) { return seconds > 0 && Now() - since > seconds; }

}  // namespace

void TestNetwork::Add(std::weak_ptr<HttpsTransfer> transfer) {
    _flights.push_back({.transfer = std::move(transfer), .startedAt = Now(), .lastHeardAt = Now()});
}

void TestNetwork::Poll() {
    // A flight holds its transfer weakly, so one that its owner has dropped is forgotten here, as
    // is one that has ended.
    _flights.remove_if([this](Flight& flight) {
        const auto transfer = flight.transfer.lock();
        if (transfer && !transfer->IsDone()) Advance(flight, *transfer);
        return !transfer || transfer->IsDone();
    });
}

void TestNetwork::Advance(Flight& flight, HttpsTransfer& transfer) const {
    const HttpsRequest& request = transfer.Request();
    // Asked at each poll, so going offline also ends a transfer whose body is half way down.
    if (!Device::Current().IsOnline()) return transfer.End(HttpsState::Error, "The network is unreachable");
    if (!request.url.starts_with(std::string(Origin) + "/")) return transfer.End(HttpsState::Error, "Unknown host");

    if (!flight.answer) {
        flight.answer =
            server->Handle({request.method, request.url.substr(Origin.size()), request.headers, request.body});
        flight.answerAt = Now() + latencySeconds;
        return;
    }
    if (Now() >= flight.answerAt && flight.answer->delivery != Delivery::Never) Deliver(flight, transfer);
    // The first limit runs from the start, the second from the last bytes received, so a slow but
    // steady body can trip only the first.
    if (HasPassed(request.timeoutSeconds, flight.startedAt) || HasPassed(request.stallSeconds, flight.lastHeardAt)) {
        transfer.End(HttpsState::TimedOut, "The time is up");
    }
}

void TestNetwork::Deliver(Flight& flight, HttpsTransfer& transfer) const {
    const Sandbox::HttpAnswer& answer = *flight.answer;
    // The status is 0 until the answer begins, which keeps later polls from beginning it again.
    if (transfer.Status() == 0 && answer.delivery != Delivery::Broken) {
        transfer.BeginAnswer(answer.status, answer.headers);
    }
    const bool whole = answer.delivery == Delivery::Whole;
    // An answer that is not whole stops half way: 1001 bytes give 500.
    const ByteView sent = ByteView(answer.body).substr(0, answer.body.size() / (whole ? 1 : 2));
    // At 1000 bytes per second, 500 bytes are due half a second after `answerAt`.
    const ByteView due =
        bytesPerSecond > 0 ? sent.substr(0, ToInteger<size_t>((Now() - flight.answerAt) * bytesPerSecond)) : sent;

    // Resumes where the last poll stopped. With 40000 bytes due, the pieces are 16384, 16384 and
    // 7232.
    while (transfer.ReceivedBytes() < due.size()) {
        if (!transfer.Receive(due.substr(transfer.ReceivedBytes(), PieceSize))) return;
        flight.lastHeardAt = Now();
    }
    if (due.size() < sent.size()) return;
    whole ? transfer.End(HttpsState::Finished) : transfer.End(HttpsState::Error, "The connection broke");
}

}  // namespace Mirel::Testing
