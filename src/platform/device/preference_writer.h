#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/device/preference_store.h"

namespace Mirel::Platform {

/// Commits changes on a thread of its own, so that no frame waits for the disk.
///
/// Changes that could not be written are kept, and go together with the next ones. The store therefore always holds
/// the state of some one moment.
class PreferenceWriter {
public:
    explicit PreferenceWriter(PreferenceStore& store) : _store(store), _thread([this] { Work(); }) {}
    /// Lets a commit in progress end, and drops the rest.
    ~PreferenceWriter();

    /// Adds these changes to those still unwritten, and starts an attempt to write them all.
    void Submit(PreferenceMap changes);

    /// Returns when no attempt is running or waiting to run.
    void Wait();

    /// Why the last finished attempt failed; none when it succeeded.
    std::optional<std::string> Failure();

private:
    void Work();

    PreferenceStore& _store;
    std::mutex _mutex;
    std::condition_variable _changed;
    PreferenceMap _unwritten;
    std::optional<std::string> _failure;
    bool _wanted = false;
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Mirel::Platform
