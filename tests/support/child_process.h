#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Mirel::Testing {

/// One of this build's programs, running. It is killed when this object goes, or when the test program does.
///
/// A build for another processor runs its programs under the emulator that runs its tests, so that they start on a
/// machine whose kernel cannot run them by itself.
class ChildProcess {
public:
    /// Starts `bin/<command[0]>` in `folder`, or `command[0]` itself where it is a full path.
    ChildProcess(const std::filesystem::path& folder, std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool IsRunning();

    /// Waits for the end, and answers the status as a shell does: 128 and the number for a signal.
    int Wait();
    /// The same after sending it `signal`.
    int Stop(int signal);

    /// Both of its streams so far. The next process in the same folder starts them anew.
    std::string Output() const;

private:
    void Reap(int options);

    std::filesystem::path _outputFile;
    pid_t _id = 0;
    std::optional<int> _status;
};

}  // namespace Mirel::Testing
