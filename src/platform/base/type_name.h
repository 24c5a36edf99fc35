#pragma once

#include <string>
#include <typeinfo>

namespace Mirel::Platform {

/// A type's name with its namespaces, joined by dots as reports spell it: "MirelSDK.EventSignIn".
std::string FullTypeName(const std::type_info& type);

/// A type's name without namespaces, enclosing classes or template arguments: "EventSignIn".
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Mirel::Platform
