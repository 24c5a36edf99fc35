#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "sandbox/server/game_server.h"
#include "sandbox/server/tls_server.h"
#include "tests/support/child_process.h"
#include "tests/support/folders.h"

namespace Mirel::Testing {

/// The real thing from end to end: an app and its content packed by `mirel-pack`, played by `mirel` as a process of its
/// own, with the sandbox server behind TLS on a free port. Nothing has been downloaded yet.
class InstalledApp {
public:
    /// The steps from the launch into the sample game.
    static constexpr auto EnterGame = "wait SamplePanel\ngone UILoading\n";
    /// A step that `HasPassedMark` sees.
    static constexpr auto Mark = "shot mark.png\n";

    InstalledApp();

    /// Publishes a release whose game module has to be downloaded.
    void PublishRelease();
    Sandbox::GameServer& Server() { return *_server; }
    void StopServer() { _tls.reset(); }

    /// Starts the program, verbose, on a script. Unless that says `quit`, it runs until it is stopped.
    void Start(const std::string& script);
    ChildProcess& Program() { return _program.value(); }
    bool HasPassedMark() const;

    // A failure of these carries the end of the program's output.

    /// Plays the script and quits.
    testing::AssertionResult Play(const std::string& script);
    /// Fails if the program ends before `done` holds, or after minutes.
    testing::AssertionResult Await(const Platform::Delegate<bool()>& done);
    /// Asks the program to quit, as closing its window does.
    testing::AssertionResult Quit();

    /// The app's own folders and the secrets lie in this one, as "app", "data" and "secrets".
    const std::filesystem::path& Folder() const { return _folder.Path(); }
    /// How often `text` is in a file of the data folder. A missing file is an empty one.
    int CountIn(std::string_view dataFile, std::string_view text) const;

    /// Runs `read` in an engine over the app's folders. The program must have ended.
    void Inspect(const Platform::Action& read) const;
    int SavedCoins() const;

private:
    void Pack(std::vector<std::string> flags) const;
    testing::AssertionResult Failure(std::string_view what);
    testing::AssertionResult AwaitCleanEnd();

    TemporaryFolder _folder;
    Sandbox::Certificate _certificate;
    std::optional<Sandbox::GameServer> _server;
    std::optional<Sandbox::TlsServer> _tls;
    std::optional<ChildProcess> _program;
    int _releases = 0;
};

}  // namespace Mirel::Testing
