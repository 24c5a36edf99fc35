#include "platform/engine/mailbox.h"

namespace Mirel::Platform {

void Mailbox::Post(Action action) {
    const std::scoped_lock lock(_mutex);
    if (action && !_closed) _posted.push_back(std::move(action));
}

std::vector<Action> Mailbox::TakeAll() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_posted, {});
}

void Mailbox::Close() {
    std::vector<Action> dropped;  // Freed after the lock: a closure's destructor may post.
    const std::scoped_lock lock(_mutex);
    _closed = true;
    dropped.swap(_posted);
}

}  // namespace Mirel::Platform
