#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/engine.h"

namespace Mirel::Platform {

/// Java threw, or has no such class or method.
class JavaError : public Error {
public:
    using Error::Error;
};

class JavaObject;
using JavaHandle = std::shared_ptr<JavaObject>;

/// An argument or a result. `std::monostate` stands for both null and void.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, std::vector<int32_t>,
                               std::vector<int64_t>, JavaHandle>;
using JavaArguments = std::span<const JavaValue>;

/// A method that has been looked up, bound to its object.
using JavaMethod = Delegate<JavaValue(JavaArguments)>;

/// A Java object, or a class for the sake of its static methods. Failures throw `JavaError`.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// The method with this name and JNI signature, such as "(J)V".
    virtual JavaMethod FindMethod(std::string_view name, std::string_view signature) = 0;

    /// Calls the method of this name that takes these arguments.
    virtual JavaValue Invoke(std::string_view name, JavaArguments arguments) = 0;

    /// `Invoke` with plain values. Null comes back as an empty `Result`.
    template <class Result = void, class... Args>
    Result Call(std::string_view name, Args... arguments) {
        [[maybe_unused]] JavaValue result = Invoke(name, std::vector<JavaValue>{JavaValue(std::move(arguments))...});
        if constexpr (!std::is_void_v<Result>) {
            if (auto* value = std::get_if<Result>(&result)) return std::move(*value);
            if (std::holds_alternative<std::monostate>(result)) return {};
            throw JavaError(std::string(name) + " answered with a value of another type");
        }
    }
};

/// The way into Android's Java side, as the host provides it. Main thread only; every call is synchronous.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    static JavaBridge& Current() { return Engine::Current().Require<JavaBridge>(); }

    /// The activity that shows the app, or null when there is none.
    virtual JavaHandle CurrentActivity() = 0;

    /// The class with this dotted name. Throws `JavaError` when there is none.
    virtual JavaHandle FindClass(std::string_view name) = 0;
};

}  // namespace Mirel::Platform
