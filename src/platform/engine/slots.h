#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace Mirel::Platform {

/// At most one object of each type, found in constant time and destroyed in the reverse order of arrival.
///
/// Any thread may look into it and add to it; the table never moves. Clearing is for the end of the run, when no other
/// thread can reach it.
class Slots {
public:
    Slots() = default;
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
    ~Slots() { Clear(); }

    template <class T>
    T* Find() const {
        return static_cast<T*>(_table[IndexOf<T>()].load(std::memory_order_acquire));
    }

    /// An object that this one replaces stays alive, since somebody may still be using it.
    template <class T>
    T& Put(std::shared_ptr<T> object) {
        const std::scoped_lock lock(_mutex);
        return Store(std::move(object));
    }

    /// The same unless there already is a `T`, which is then answered instead, so that two threads making the first
    /// `T` at once agree on one.
    template <class T>
    T& PutFirst(std::shared_ptr<T> object) {
        std::shared_ptr<T> unused;  // Freed after the lock: its destructor may ask for another slot.
        const std::scoped_lock lock(_mutex);
        if (T* found = Find<T>()) {
            unused = std::move(object);
            return *found;
        }
        return Store(std::move(object));
    }

    void Clear();

private:
    static constexpr size_t Capacity = 4096;

    struct Entry {
        size_t index;
        std::shared_ptr<void> object;
    };

    template <class T>
    T& Store(std::shared_ptr<T> object) {
        T& stored = *object;
        _owned.push_back({IndexOf<T>(), std::move(object)});
        _table[IndexOf<T>()].store(&stored, std::memory_order_release);
        return stored;
    }

    template <class T>
    static size_t IndexOf() {
        static const size_t index = AssignIndex(typeid(T));
        return index;
    }
    static size_t AssignIndex(const std::type_info& type);

    std::array<std::atomic<void*>, Capacity> _table{};
    std::mutex _mutex;
    std::vector<Entry> _owned;
};

}  // namespace Mirel::Platform
