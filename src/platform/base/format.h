#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "platform/base/enum_names.h"

namespace Mirel::Platform {

/// A value as players and dashboards read it, whatever the C locale: "True", "0.99", an enumerator's name.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return fmt::format("{}", value);
    }
}

/// Replaces "{0}", "{1}", ... in `pattern` by the arguments, and "{{" and "}}" by one brace. Patterns come from text
/// tables too, so this never fails: a brace that names no argument stays as it is.
std::string FormatTexts(std::string_view pattern, std::span<const std::string> arguments);

/// `FormatTexts` for arguments of any type.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatTexts(pattern, std::array<std::string, sizeof...(Args)>{ToText(arguments)...});
}

}  // namespace Mirel::Platform
