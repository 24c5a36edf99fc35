#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "platform/base/delegate.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Holds up to a capacity of idle items, and hands those it will not keep to a callback. `T` is a handle, such as a
/// `shared_ptr` or a `Ref`: items are the same when their handles are equal.
template <class T>
class Pool {
public:
    virtual ~Pool() = default;

    void Init(int capacity, Callback<const T&> reuseOverflowCB) {
        _capacity = capacity;
        ReUseOverflowCB = std::move(reuseOverflowCB);
    }

    /// The item that has been idle longest, or an empty handle.
    T Spawn() {
        return SpawnIf([](const T&) { return true; });
    }

    /// The same, but an item that `wanted` refuses stays where it is, and an empty handle comes back.
    template <std::predicate<const T&> Wanted>
    T SpawnIf(Wanted wanted) {
        if (_idle.empty() || !wanted(_idle.front())) return T{};
        T item = std::move(_idle.front());
        _idle.erase(_idle.begin());
        return item;
    }

    /// Returning an item that is already idle changes nothing.
    void UnSpawn(const T& t) {
        if (std::ranges::find(_idle, t) != _idle.end()) return;
        if (std::ssize(_idle) < _capacity) {
            _idle.push_back(t);
        } else {
            ReUseOverflowRelease(t);
        }
    }

    void ReUseOverflowRelease(const T& t) {
        if (ReUseOverflowCB) ReUseOverflowCB(t);
    }

    /// Hands every idle item to the callback.
    virtual void Release() {
        for (const T& item : std::exchange(_idle, {})) ReUseOverflowRelease(item);
    }

private:
    int _capacity = 20;
    Callback<const T&> ReUseOverflowCB;
    std::vector<T> _idle;
};

}  // namespace MirelSDK
