/*
 * Turns analytics values into text in two forms, plain and JSON, and reads them from a JSON
 * object. Both forms visit the variant and choose by the type it holds; the JSON form borrows the
 * plain one for finite numbers. `Parameters` is a list searched from the front, and `FromJson`
 * fills it through `Set`, so a key occurs in it only once.
 */
#include "platform/packages/parameters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "platform/base/format.h"
#include "platform/base/json.h"

namespace Mirel::Platform {

namespace json = boost::json;

namespace {

std::string Quoted(std::string_view text) { return json::serialize(json::string_view(text.data(), text.size())); }

ParameterValue ValueOf(const json::value& value) {
    if (value.is_null()) return {};
    if (value.is_bool()) return value.get_bool();
    if (value.is_int64()) return value.get_int64();
    if (value.is_uint64()) return value.get_uint64();
    if (value.is_double()) return value.get_double();
    // Taken as it is; `serialize` would put quotes around it.
    if (value.is_string()) return std::string(value.get_string());
    return json::serialize(value);
}

}  // namespace

std::string ParameterValue::ToString() const {
    const auto text = []<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::monostate>) {
            return "";
        } else if constexpr (std::floating_point<T>) {
            std::array<char, 400> digits{};  // The longest double has 327 characters.
            // A float is written from its own type: 0.1f gives 0.1, where widening it to double
            // would give 0.10000000149011612.
            return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
        } else {
            return ToText(value);
        }
    };
    return std::visit(text, _value);
}

std::string ParameterValue::ToJson() const {
    const auto text = [this]<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::monostate>) {
            return "null";
        } else if constexpr (std::same_as<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::same_as<T, std::string>) {
            return Quoted(value);
        } else {
            // JSON has no NaN or infinity, so these become null.
            return std::isfinite(value) ? ToString() : "null";
        }
    };
    return std::visit(text, _value);
}

Parameters::Parameters(std::initializer_list<Parameter> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void Parameters::Set(std::string_view key, ParameterValue value) {
    if (const auto found = std::ranges::find(_entries, key, &Parameter::key); found != _entries.end()) {
        // Replaced in place, so the key keeps its position: setting a, b and a again leaves a
        // before b.
        found->value = std::move(value);
    } else {
        _entries.emplace_back(key, std::move(value));
    }
}

const ParameterValue* Parameters::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Parameter::key);
    return found == _entries.end() ? nullptr : &found->value;
}

std::string Parameters::ToJson() const {
    std::string members;
    for (const auto& [key, value] : _entries) {
        // Even an empty key adds its two quotes, so `members` is empty only before the first
        // entry.
        if (!members.empty()) members += ',';
        members += Quoted(key) + ':' + value.ToJson();
    }
    return '{' + members + '}';
}

void FromJson(const JsonNode& node, Parameters& into) {
    // Old entries are dropped first, since `Set` alone would keep those that the object lacks.
    into = {};
    for (const auto& [key, member] : node.Members()) into.Set(key, ValueOf(member.Value()));
}

}  // namespace Mirel::Platform
