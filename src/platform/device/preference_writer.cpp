/*
 * Passes changes from `Submit` to a worker thread through members that one mutex guards, while one
 * condition variable wakes both the worker and `Wait`. The mutex is free during a commit, so
 * `Submit` never waits for the disk.
 */
#include "platform/device/preference_writer.h"

#include <utility>

#include "platform/base/errors.h"

namespace Mirel::Platform {

PreferenceWriter::~PreferenceWriter() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void PreferenceWriter::Submit(PreferenceMap changes) {
    const std::scoped_lock lock(_mutex);
    changes.merge(_unwritten);  // Takes only the keys that have no newer value.
    _unwritten = std::move(changes);
    // While an attempt runs, even an empty `Submit` asks for another, since the running one may
    // fail and put its changes back.
    if (_unwritten.empty() && !_writing) return;
    _wanted = true;
    _changed.notify_all();
}

void PreferenceWriter::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_wanted && !_writing; });
}

std::optional<std::string> PreferenceWriter::Failure() {
    const std::scoped_lock lock(_mutex);
    return _failure;
}

void PreferenceWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _wanted || _stopping; });
        if (_stopping) return;
        PreferenceMap changes = std::exchange(_unwritten, {});
        _wanted = false;
        _writing = true;

        lock.unlock();
        std::optional<std::string> failure;
        try {
            if (!changes.empty()) _store.Commit(changes);
        } catch (...) {
            failure = DescribeCurrentException();
        }
        lock.lock();

        // `merge` leaves existing keys alone, so a value submitted during the failed attempt wins
        // over the older one.
        if (failure) _unwritten.merge(changes);
        _failure = std::move(failure);
        _writing = false;
        _changed.notify_all();
    }
}

}  // namespace Mirel::Platform
