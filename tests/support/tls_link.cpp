/*
 * Puts a real HTTPS connection between the app and its game server, in place of the socketless
 * network. Connect runs at each launch, because every new engine starts with the TestNetwork.
 */
#include "tests/support/tls_link.h"

#include <thread>

#include "platform/base/files.h"
#include "platform/net/curl_client.h"
#include "sdk/core/project_config.h"
#include "tests/support/test_network.h"

namespace Mirel::Testing {

using namespace Platform;
using namespace std::chrono_literals;

// Holds the server the app's network has now; replacing `network->server` later does not change
// this link.
TlsLink::TlsLink(TestApp& app)
    : _app(app), _server([game = app.network->server](const auto& call) { return game->Handle(call); }, _certificate) {
    WriteFile(_folder.Path() / "ca.pem", _certificate.Pem());
    app.onLaunch.Add({this, &TlsLink::Connect});
    // A running app has already raised `onLaunch`, so it is connected by hand.
    if (app.IsRunning()) Connect(app.GetEngine());
}

TlsLink::~TlsLink() {
    _app.onLaunch.Remove({this, &TlsLink::Connect});
    // Ends the run before the server whose address it uses goes away.
    _app.Kill();
}

void TlsLink::Connect(Engine& engine) const {
    engine.Provide<HttpsClient>(MakeCurlClient(_folder.Path() / "ca.pem"));
    auto& config = MirelSDK::ProjectConfig::Instance();
    config.apiUrlDebug = _server.Url();
    config.resUrlDebug = _server.Url() + "/content/";
}

bool TlsLink::RunUntil(const Delegate<bool()>& done) {
    _app.GetEngine();
    // The deadline is in real time, as sockets do not follow the manual clock; each pause of a
    // millisecond is matched by a step of 0.001 s.
    for (const auto deadline = std::chrono::steady_clock::now() + 1min; !done();) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        _app.Step(0.001);
    }
    return true;
}

}  // namespace Mirel::Testing
