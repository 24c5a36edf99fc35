/*
 * Turns a request into a shared transfer and hands it to the host's client, whose `Poll` the
 * engine calls in each frame's completions once `Current` has been called.
 */
#include "platform/net/https_client.h"

#include "platform/engine/engine.h"

namespace Mirel::Platform {

namespace {

struct PollEveryFrame {
    PollEveryFrame() {
        Engine::Current().EveryFrame(FramePhase::Completions, [] { Engine::Current().Require<HttpsClient>().Poll(); });
    }
};

// The length is given because a bare literal would end at its NUL, and that character would go
// unnoticed.
bool BreaksHeader(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

}  // namespace

HttpsClient& HttpsClient::Current() {
    Engine& engine = Engine::Current();
    auto& client = engine.Require<HttpsClient>();
    engine.State<PollEveryFrame>();
    return client;
}

std::shared_ptr<HttpsTransfer> HttpsClient::Start(HttpsRequest request) {
    // Added before the check below, so a line break in the agent is refused too.
    if (!_userAgent.empty() && FindHeader(request.headers, "User-Agent").empty()) {
        request.headers.emplace_back("User-Agent", _userAgent);
    }
    for (const auto& [name, value] : request.headers) {
        if (BreaksHeader(name) || BreaksHeader(value)) throw ArgumentError("A header holds a line break or a NUL");
    }
    auto transfer = std::make_shared<HttpsTransfer>(std::move(request));
    Add(transfer);
    return transfer;
}

}  // namespace Mirel::Platform
