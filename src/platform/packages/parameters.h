#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Mirel::Platform {

class JsonNode;

/// One value of an analytics event or property: null, a flag, a number or a text.
class ParameterValue {
public:
    ParameterValue() = default;
    ParameterValue(std::nullptr_t) {}

    /// A whole number equals the same number of any other width.
    template <class T>
        requires std::is_arithmetic_v<T>
    ParameterValue(T value) {
        if constexpr (std::same_as<T, bool> || std::floating_point<T>) {
            _value = value;
        } else if (std::in_range<int64_t>(value)) {
            _value = static_cast<int64_t>(value);
        } else {
            _value = static_cast<uint64_t>(value);
        }
    }

    ParameterValue(std::string text) : _value(std::move(text)) {}
    ParameterValue(std::string_view text) : _value(std::string(text)) {}
    ParameterValue(const char* text) : ParameterValue(text ? ParameterValue(std::string(text)) : ParameterValue()) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    /// The text that this is, or null for any other kind of value.
    const std::string* AsText() const { return std::get_if<std::string>(&_value); }

    /// As dashboards read it: "True", "0.00004" and never an exponent; empty for null.
    std::string ToString() const;
    std::string ToJson() const;

    bool operator==(const ParameterValue&) const = default;

private:
    std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string> _value;
};

struct Parameter {
    Parameter(std::string_view name, ParameterValue content) : key(name), value(std::move(content)) {}

    bool operator==(const Parameter&) const = default;

    std::string key;
    ParameterValue value;
};

/// Values by name, in the order in which the names were first set: `Parameters{{"level", 3}, {"mode", "hard"}}`.
class Parameters {
public:
    Parameters() = default;
    Parameters(std::initializer_list<Parameter> entries);

    /// Adds an entry, or replaces the value of the one with this key.
    void Set(std::string_view key, ParameterValue value);
    /// Null when there is no such key. Good until the next `Set`.
    const ParameterValue* Find(std::string_view key) const;

    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// One JSON object, on one line.
    std::string ToJson() const;

    bool operator==(const Parameters&) const = default;

private:
    std::vector<Parameter> _entries;
};

/// The members of an object. One that is itself an object or an array becomes its JSON text.
void FromJson(const JsonNode& node, Parameters& into);

}  // namespace Mirel::Platform
