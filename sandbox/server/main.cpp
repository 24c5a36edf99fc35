#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/base/files.h"
#include "platform/engine/clock.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/tls_server.h"

namespace Mirel::Sandbox {
namespace {

struct Options {
    ServerSettings settings;
    std::filesystem::path dataFolder;
    std::filesystem::path secretFile;
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    bool certificateOnly = false;
    std::map<std::string, std::string> config;
    int port = 0;
};

void Declare(CLI::App& flags, Options& options) {
    flags.add_option("--data", options.dataFolder, "The folder that keeps the players")->required();
    flags.add_option("--secret-file", options.secretFile, "The file that holds the API secret")->required();
    flags.add_option("--certificate", options.certificateFile, "The certificate for clients to trust; made if missing")
        ->required();
    flags.add_option("--key", options.keyFile, "Its private key")->required();
    flags.add_flag("--certificate-only", options.certificateOnly, "Stop once the certificate is there");
    flags.add_option("--content", options.settings.contentFolder, "The folder to serve under /content/");
    flags.add_option("--port", options.port, "The port; by default any that is free")->check(CLI::Range(0, 65535));
    flags.add_option("--config", options.config, "A remote setting: its key, then its text");
}

void ServeUntilStopped(Options options) {
    const auto certificate = Certificate::KeptIn(options.certificateFile, options.keyFile);
    if (options.certificateOnly) return;

    // Blocked before any thread starts, so that only `sigwait` sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    options.settings.apiSecret = Platform::Trim(Platform::ReadFile(options.secretFile));
    for (const auto& [key, text] : options.config) options.settings.config[key] = text;
    GameServer game(options.settings, std::make_shared<Platform::SystemClock>(), options.dataFolder);
    const TlsServer tls({&game, &GameServer::Handle}, certificate, options.port);
    std::cout << tls.Url() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace Mirel::Sandbox

int main(int argc, char** argv) try {
    CLI::App flags("A game server on this machine. It prints its URL when it is ready, and runs until interrupted.");
    Mirel::Sandbox::Options options;
    Mirel::Sandbox::Declare(flags, options);
    CLI11_PARSE(flags, argc, argv);
    Mirel::Sandbox::ServeUntilStopped(std::move(options));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "mirel-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
