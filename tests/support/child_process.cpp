/*
 * Starts a program with fork and exec, sends both its streams to one file, and collects its exit
 * status. Everything that allocates memory is done before the fork. `IsRunning`, `Wait` and `Stop`
 * all go through `Reap`, which stores the status once.
 */
#include "tests/support/child_process.h"

#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "tests/support/folders.h"

namespace Mirel::Testing {

using namespace Platform;

ChildProcess::ChildProcess(const std::filesystem::path& folder, std::vector<std::string> command)
    : _outputFile(folder / "output") {
    // Joining a path with an absolute one yields the absolute one, so a full path passes through
    // unchanged.
    command.at(0) = BuildFolder() / "bin" / command.at(0);
    // The emulator's words, as CMake lists them: none where the build runs here.
    const auto emulator = Split(MIREL_EMULATOR, ';');
    // Goes backwards because each word is put in front: "a;b" before `prog` becomes `a b prog`.
    for (auto word = emulator.rbegin(); word != emulator.rend(); ++word) {
        if (!word->empty()) command.emplace(command.begin(), *word);
    }
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These pointers lead into the strings of `command`, which must not change from here on.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // The child opens the file without creating it, so it must exist before the fork.
    WriteFile(_outputFile, "");

    _id = fork();
    if (_id < 0) throw IoError("Cannot start " + command[0]);
    if (_id > 0) return;

    // Other threads may have held any lock at the fork, so from here on there are only system calls.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(_outputFile.c_str(), O_WRONLY | O_APPEND);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    closefrom(STDERR_FILENO + 1);
    if (chdir(folder.c_str()) == 0) execv(arguments[0], arguments.data());
    // Reached only if the folder or the program could not be used; 127 is the shell's status for a
    // command not found. `_exit` skips the exit handlers and stream buffers copied from the
    // parent.
    _exit(127);
}

ChildProcess::~ChildProcess() { Stop(SIGKILL); }

bool ChildProcess::IsRunning() {
    Reap(WNOHANG);
    return !_status;
}

int ChildProcess::Wait() {
    Reap(0);
    return _status.value_or(-1);
}

// The signal goes out only while the child is not yet reaped, so `_id` cannot have passed to
// another process.
int ChildProcess::Stop(int signal) {
    if (IsRunning()) kill(_id, signal);
    return Wait();
}

std::string ChildProcess::Output() const { return ReadFile(_outputFile); }

void ChildProcess::Reap(int options) {
    int status = 0;
    // With `WNOHANG`, `waitpid` answers 0 while the child runs, and the status stays empty. Once
    // it is known, the id is not waited for again.
    if (_status || TEMP_FAILURE_RETRY(waitpid(_id, &status, options)) != _id) return;
    // An end by SIGKILL, signal 9, gives 137.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace Mirel::Testing
