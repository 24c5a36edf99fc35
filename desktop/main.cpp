#include <csignal>

#include <fmt/core.h>

#include "desktop/host.h"

namespace {

constexpr int RunFailed = 1;
constexpr int CannotStart = 2;

volatile std::sig_atomic_t stopRequested = 0;

void HandleSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { stopRequested = 1; });
    std::signal(SIGPIPE, SIG_IGN);  // A server that hangs up is a failed request, not the end of the app.
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Mirel::Desktop;
    HandleSignals();
    int failure = CannotStart;
    try {
        const auto options = ParseOptions(argc, argv);
        if (!options) return 0;
        Host host(*options);
        failure = RunFailed;
        host.Run(stopRequested);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "mirel: {}\n", error.what());
        return failure;
    }
}
