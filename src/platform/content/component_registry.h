#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/type_name.h"
#include "platform/engine/transform.h"

namespace Mirel::Platform {

/// The component types that templates and scenes may name. Each layer of the runtime adds its own at launch, and a
/// game adds its own before it loads a template that uses them.
class ComponentRegistry {
public:
    struct Entry {
        ComponentFactory factory;
        bool isTransform;
    };

    ComponentRegistry() { Add<Transform>(); }

    static ComponentRegistry& Current();

    /// Makes each type known under its class name. A name that is added again means the newer type.
    template <std::derived_from<Component>... Types>
    void Add() {
        ((_entries[SimpleTypeName(typeid(Types))] = {&MakeComponent<Types>, std::derived_from<Types, Transform>}), ...);
    }

    /// Null for an unknown name.
    const Entry* Find(std::string_view name) const;

private:
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Mirel::Platform
