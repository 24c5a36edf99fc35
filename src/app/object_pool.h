#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/delegate.h"
#include "sdk/core/prelude.h"

namespace Mirel::App {

/// Keeps up to `capacity` spare objects, so that code which runs every frame need not allocate.
template <class T>
class ObjectPool {
public:
    ObjectPool(int capacity, Delegate<std::unique_ptr<T>()> createMethod)
        : _createMethod(std::move(createMethod)), _capacity(capacity) {}

    /// The object recycled last, or else a new one; null when there is no way to create one.
    std::unique_ptr<T> Get() {
        if (_pool.empty()) return _createMethod ? _createMethod() : nullptr;
        auto object = std::move(_pool.back());
        _pool.pop_back();
        return object;
    }

    void Recycle(std::unique_ptr<T> obj) {
        if (std::ssize(_pool) < _capacity) _pool.push_back(std::move(obj));
    }

    void Clear() { _pool.clear(); }

private:
    std::vector<std::unique_ptr<T>> _pool;
    Delegate<std::unique_ptr<T>()> _createMethod;
    int _capacity;
};

}  // namespace Mirel::App
