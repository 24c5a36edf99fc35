#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/base/errors.h"

namespace Mirel::Platform {

template <class Signature>
class Delegate;

/// A callable with equality, so that a listener can be removed by naming it again:
///
///     UtilsEvent::Subscribe<EventSignIn>({this, &Shop::OnSignIn});
///     UtilsEvent::Unsubscribe<EventSignIn>({this, &Shop::OnSignIn});
///
/// The same function, or the same method of the same object, is equal; a closure equals only its own copies. Copies
/// share the closure and allocate nothing. Calling an empty delegate throws `NullError`.
///
/// A method of a component, or of an object that a `shared_ptr` owns and that offers `weak_from_this`, is bound
/// weakly: once the object is gone a call does nothing (or throws `NullError`, if it has to answer something). Any
/// other object must outlive the calls.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<Result, F&, Args...>)
    Delegate(F function) {
        if constexpr (std::is_pointer_v<F> || requires { function.operator bool(); }) {
            if (!function) return;
        }
        _callee = std::make_shared<Function<F>>(std::move(function));
    }

    template <class T, class M, class Owner>
        requires std::is_invocable_r_v<Result, M Owner::*, T*, Args...>
    Delegate(T* object, M Owner::* method) {
        if (!object) throw NullError("A delegate was bound to no object");
        std::weak_ptr<const void> life;
        if constexpr (requires { object->weak_from_this(); }) life = object->weak_from_this();
        if constexpr (requires { object->Lifeline(); }) life = object->Lifeline();
        _callee = std::make_shared<Method<Owner, M>>(object, method, std::move(life));
    }

    explicit operator bool() const { return _callee != nullptr; }

    /// Whether a call would reach anyone: false when empty, and when the weakly bound object is gone.
    bool IsLive() const { return _callee && _callee->IsLive(); }

    /// Calls the target. It may reassign or destroy this delegate meanwhile.
    Result operator()(Args... args) const {
        const auto callee = _callee;
        if (!callee) throw NullError("An empty delegate was called");
        return callee->Call(std::forward<Args>(args)...);
    }

    /// The same without taking a reference, for a caller that keeps a non-empty delegate until the call returns.
    Result CallHeld(Args... args) const { return _callee->Call(std::forward<Args>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._callee == b._callee || (a && b && a._callee->Equals(*b._callee));
    }

private:
    struct Callee {
        virtual ~Callee() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Callee& other) const = 0;
        virtual bool IsLive() const { return true; }
    };

    template <class F>
    struct Function final : Callee {
        explicit Function(F target) : function(std::move(target)) {}

        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }

        bool Equals([[maybe_unused]] const Callee& other) const override {
            if constexpr (std::is_pointer_v<F>) {
                const auto* same = dynamic_cast<const Function*>(&other);
                return same && same->function == function;
            }
            return false;
        }

        F function;
    };

    template <class Owner, class M>
    struct Method final : Callee {
        Method(Owner* target, M Owner::* member, std::weak_ptr<const void> lifeline)
            : object(target), method(member), life(std::move(lifeline)), watched(!life.expired()) {}

        Result Call(Args... args) override {
            const auto alive = life.lock();
            if (alive || !watched) return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
            if constexpr (!std::is_void_v<Result>) throw NullError("A delegate's object is gone");
        }

        bool IsLive() const override { return !watched || !life.expired(); }

        // Lifelines are compared too, because a new object may have been given a dead one's address.
        bool Equals(const Callee& other) const override {
            const auto* same = dynamic_cast<const Method*>(&other);
            return same && same->object == object && same->method == method && !life.owner_before(same->life) &&
                   !same->life.owner_before(life);
        }

        Owner* object;
        M Owner::* method;
        std::weak_ptr<const void> life;
        bool watched;
    };

    std::shared_ptr<Callee> _callee;
};

/// A delegate that answers nothing. `Action` takes nothing either.
template <class... Args>
using Callback = Delegate<void(Args...)>;
using Action = Callback<>;

/// Empties a one-shot callback and then calls it, if it was set, so that it may set its own successor.
template <class... Args>
void CallOnce(Callback<Args...>& callback, std::type_identity_t<Args>... args) {
    if (const auto taken = std::exchange(callback, nullptr)) taken.CallHeld(std::forward<Args>(args)...);
}

}  // namespace Mirel::Platform
