/*
 * Packs an app and its content with `mirel-pack`, serves them over TLS from this process and runs
 * `mirel` as a child on a script. The constructor's order is fixed by what each step needs: the
 * secrets, the server that reads one, the TLS front whose URL goes into the app, and then the
 * first release. Play and Quit both end in AwaitCleanEnd, which waits through Await and then wants
 * status 0. SavedCoins reads the data folder in an engine of this process, once the child has
 * ended.
 */
#include "tests/system/installed_app.h"

#include <csignal>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/standard_sections.h"
#include "tests/support/sample_game.h"

namespace Mirel::Testing {

using namespace Platform;
using namespace std::chrono_literals;
using testing::AssertionResult;

namespace {

// Bounds one call of Await. Play awaits once, so its whole script has to fit into this.
constexpr auto Patience = 2min;
constexpr size_t ShownOutputBytes = 8000;

}  // namespace

InstalledApp::InstalledApp() {
    Pack({"--generate-secrets"});
    const Sandbox::ServerSettings settings{.apiSecret = std::string(Trim(ReadFile(Folder() / "secrets/api-secret"))),
                                           .contentFolder = Folder() / "content"};
    _server.emplace(settings, std::make_shared<SystemClock>());
    _tls.emplace(Sandbox::TlsServer::Handler(&*_server, &Sandbox::GameServer::Handle), _certificate);
    WriteFile(Folder() / "certificate.pem", _certificate.Pem());

    Pack({"--app", "app", "--api-url", _tls->Url(), "--res-url", _tls->Url() + "/content/"});
    PublishRelease();
}

void InstalledApp::PublishRelease() {
    // What follows the end of a module is never loaded, but it makes the bundle another one.
    const std::string number = ToText(++_releases);
    WriteFile(Folder() / "game.so", ReadFile(BuildFolder() / "lib/libsample_game.so") + number);
    Pack({"--content", "content", "--module", "game.so", "--app-version", "1.0.0", "--content-version", number});
}

void InstalledApp::Pack(std::vector<std::string> flags) const {
    flags.insert(flags.begin(), {"mirel-pack", "--secrets", "secrets", "--assets", SourceFolder() / "assets"});
    ChildProcess packer(Folder(), std::move(flags));
    if (packer.Wait() != 0) throw StateError(packer.Output());
}

void InstalledApp::Start(const std::string& script) {
    _program.reset();
    // A mark left by an earlier run would make HasPassedMark true before this one has got there.
    std::filesystem::remove(Folder() / "mark.png");
    WriteFile(Folder() / "script", script);
    _program.emplace(Folder(),
                     std::vector<std::string>{"mirel", "--app", "app", "--data", "data", "--ca-file", "certificate.pem",
                                              "--headless", "--size", "108x234", "--script", "script", "--verbose"});
}

bool InstalledApp::HasPassedMark() const { return std::filesystem::exists(Folder() / "mark.png"); }

AssertionResult InstalledApp::Play(const std::string& script) {
    // `quit` is joined straight on, so the script has to end its last step with a line break.
    Start(script + "quit\n");
    return AwaitCleanEnd();
}

AssertionResult InstalledApp::Await(const Delegate<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (;; std::this_thread::sleep_for(2ms)) {
        // Asked before `done`, so that a program which meets the condition and ends right after it
        // still succeeds. If it had already ended here, `done` has seen its final state, and a
        // false answer is final too.
        const bool wasRunning = Program().IsRunning();
        if (done()) return testing::AssertionSuccess();
        if (!wasRunning) return Failure(Format("ended early with status {0}", Program().Wait()));
        if (std::chrono::steady_clock::now() > deadline) return Failure("did not get there");
    }
}

AssertionResult InstalledApp::Quit() {
    // Dying of the signal would not give status 0, so the program has to catch it and end by
    // itself.
    Program().Stop(SIGTERM);
    return AwaitCleanEnd();
}

AssertionResult InstalledApp::AwaitCleanEnd() {
    if (const auto ended = Await([this] { return !Program().IsRunning(); }); !ended) return ended;
    const int status = Program().Wait();
    return status == 0 ? testing::AssertionSuccess() : Failure(Format("ended with status {0}", status));
}

AssertionResult InstalledApp::Failure(std::string_view what) {
    // The smaller size keeps the subtraction from wrapping: 300 bytes are shown from 0, and 10000
    // from 2000.
    const std::string output = Program().Output();
    return testing::AssertionFailure() << "The program " << what << ":\n"
                                       << output.substr(output.size() - std::min(output.size(), ShownOutputBytes));
}

int InstalledApp::CountIn(std::string_view dataFile, std::string_view text) const {
    const auto file = Folder() / "data" / dataFile;
    const Bytes contents = std::filesystem::exists(file) ? ReadFile(file) : "";
    int count = 0;
    // Moves on by one byte, so overlapping matches count too: "aa" is in "aaa" twice.
    for (size_t at = contents.find(text); at != Bytes::npos; at = contents.find(text, at + 1)) ++count;
    return count;
}

void InstalledApp::Inspect(const Action& read) const {
    const Engine engine({Folder() / "app", Folder() / "data", std::make_shared<SystemClock>()});
    read();
}

int InstalledApp::SavedCoins() const {
    int coins = 0;
    Inspect([&coins] {
        MirelSDK::Profile::ProfileHub::Instance().Init(MirelSDK::Profile::CreateStandardSections());
        coins = Coins();
    });
    return coins;
}

}  // namespace Mirel::Testing
