#pragma once

#include <memory>
#include <vector>

#include "platform/base/delegate.h"

namespace Mirel::Platform {

/// Listeners that are called in the order in which they were added.
///
/// A call reaches exactly the listeners present when it began, whatever they add, remove or destroy, this signal
/// included. It allocates nothing and catches nothing.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    /// A listener added twice is called twice; an empty one is ignored.
    void Add(Listener listener) {
        if (!listener) return;
        auto changed = Copy();
        changed->push_back(std::move(listener));
        _listeners = std::move(changed);
    }

    /// Removes the last occurrence, if there is one.
    void Remove(const Listener& listener) {
        auto changed = Copy();
        for (auto at = changed->end(); at != changed->begin();) {
            if (*--at != listener) continue;
            changed->erase(at);
            _listeners = std::move(changed);
            return;
        }
    }

    void Clear() { _listeners.reset(); }
    bool Empty() const { return !_listeners || _listeners->empty(); }

    void operator()(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) listener.CallHeld(args...);
    }

private:
    using List = std::vector<Listener>;

    std::shared_ptr<List> Copy() const { return std::make_shared<List>(_listeners ? *_listeners : List{}); }

    std::shared_ptr<const List> _listeners;
};

}  // namespace Mirel::Platform
