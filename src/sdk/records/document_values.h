#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/json.h"
#include "sdk/core/prelude.h"
#include "sdk/records/document_writer.h"

// How each kind of value looks in the profile document.

namespace MirelSDK::Profile {

/// Records, their fields and containers write and read themselves.
template <class T>
concept DocumentPart = requires(T& part, DocumentWriter& writer, const JsonNode& node) {
    part.WriteTo(writer);
    part.ReadFrom(node);
};

template <class T>
inline constexpr bool IsNullable = false;
template <class T>
inline constexpr bool IsNullable<std::optional<T>> = true;
template <class T>
inline constexpr bool IsNullable<std::shared_ptr<T>> = true;

template <class T>
inline constexpr bool IsArray = false;
template <class T>
inline constexpr bool IsArray<std::vector<T>> = true;

template <class T>
bool IsAbsent([[maybe_unused]] const T& value) {
    if constexpr (IsNullable<T>) {
        return !value;
    } else if constexpr (requires { value.IsAbsent(); }) {
        return value.IsAbsent();
    } else {
        return false;
    }
}

template <class T>
void WriteValue(DocumentWriter& writer, const T& value) {
    if constexpr (DocumentPart<T>) {
        value.WriteTo(writer);
    } else if constexpr (IsNullable<T>) {
        value ? WriteValue(writer, *value) : writer.Null();
    } else if constexpr (IsArray<T>) {
        writer.BeginArray();
        for (const typename T::value_type& item : value) WriteValue(writer, item);
        writer.EndArray();
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Flag(value);
    } else if constexpr (std::is_enum_v<T>) {
        writer.Number(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        writer.Number(value);
    } else {
        writer.Text(value);
    }
}

/// A number, or one of the three texts that stand for what JSON has no number for.
void ReadReal(const JsonNode& node, float& into);
void ReadReal(const JsonNode& node, double& into);

/// Fills `into` and counts no change; a null leaves it as it is. Throws `DataError` when the node does not fit.
template <class T>
void ReadValue(const JsonNode& node, T& into) {
    if (node.IsNull()) return;
    if constexpr (DocumentPart<T>) {
        into.ReadFrom(node);
    } else if constexpr (requires { into.emplace(); }) {
        ReadValue(node, into.emplace());
    } else if constexpr (IsNullable<T>) {
        if (!into) into = std::make_shared<typename T::element_type>();
        ReadValue(node, *into);
    } else if constexpr (IsArray<T>) {
        into.clear();
        for (const JsonNode& itemNode : node.Items()) {
            typename T::value_type item{};
            ReadValue(itemNode, item);
            into.push_back(std::move(item));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        ReadReal(node, into);
    } else {
        FromJson(node, into);
    }
}

}  // namespace MirelSDK::Profile
