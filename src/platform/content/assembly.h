#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/delegate.h"

namespace Mirel::Platform {

/// A body of code that publishes some of its types by name, for callers that were built without it.
class Assembly {
public:
    /// The static members that a type has published.
    class Type {
    public:
        /// A static method. It is handed an assembly, usually its own.
        using Method = Callback<Assembly&>;

        Type& AddMethod(std::string name, Method method);
        Type& AddField(std::string name, std::any value);

        /// Empty, or null, when there is no such member.
        Method GetMethod(std::string_view name) const;
        const std::any* GetField(std::string_view name) const;

    private:
        std::map<std::string, Method, std::less<>> _methods;
        std::map<std::string, std::any, std::less<>> _fields;
    };

    /// The assembly of that name among those built into the app. `Define` makes it if need be; `Find` answers null.
    static Assembly& Define(std::string name);
    static Assembly* Find(std::string_view name);

    /// The type of that name, which is made if need be.
    Type& AddType(std::string name) { return _types[std::move(name)]; }

    /// Null when there is no such type.
    const Type* GetType(std::string_view name) const;

private:
    std::map<std::string, Type, std::less<>> _types;
};

}  // namespace Mirel::Platform
