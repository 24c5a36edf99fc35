#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include "platform/base/text.h"

// Names of enumerators, for enumerations that list theirs with BOOST_DESCRIBE_ENUM.

namespace Mirel::Platform {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

/// Calls `visit(name, value)` for each enumerator, in the order of declaration.
template <DescribedEnum E, class Visit>
void ForEachEnumerator(Visit visit) {
    [&]<template <class...> class List, class... Entry>(List<Entry...>) {
        (visit(std::string_view(Entry::name), Entry::value), ...);
    }(boost::describe::describe_enumerators<E>{});
}

/// The enumerator's name, or its number when it has none.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    std::string_view found;
    if constexpr (DescribedEnum<E>) {
        ForEachEnumerator<E>([&](std::string_view name, E candidate) {
            if (found.empty() && candidate == value) found = name;
        });
    }
    return found.empty() ? std::to_string(static_cast<std::underlying_type_t<E>>(value)) : std::string(found);
}

/// The value of an enumerator's name (case matters) or of any number; none for other text.
template <class E>
    requires std::is_enum_v<E>
std::optional<E> ParseEnum(std::string_view text) {
    std::optional<E> found;
    if (const auto number = ParseNumber<std::underlying_type_t<E>>(text)) found = static_cast<E>(*number);
    if constexpr (DescribedEnum<E>) {
        ForEachEnumerator<E>([&](std::string_view name, E value) {
            if (name == text) found = value;
        });
    }
    return found;
}

}  // namespace Mirel::Platform
