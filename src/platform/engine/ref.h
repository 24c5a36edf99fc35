#pragma once

#include <compare>
#include <concepts>
#include <memory>

#include "platform/base/errors.h"

namespace Mirel::Platform {

/// A weak handle to a scene object or a component. It tests false when it is empty or its target has been destroyed,
/// and throws `NullError` when it is used like that.
///
/// Handles compare and order by the target that they were made from, even a destroyed one, so they serve as keys.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _life = target->Lifeline();
    }

    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : _target(other.Get()), _life(other._life) {}

    explicit operator bool() const { return !_life.expired(); }

    /// The target, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return *this ? _target : nullptr; }

    T& operator*() const {
        if (!*this) throw NullError("The object does not exist or has been destroyed");
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend std::strong_ordering operator<=>(const Ref& a, const Ref& b) {
        if (a._life.owner_before(b._life)) return std::strong_ordering::less;
        return b._life.owner_before(a._life) ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return std::is_eq(a <=> b); }

    /// Would be false for a destroyed target; test the handle itself instead.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace Mirel::Platform
