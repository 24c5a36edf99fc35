#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/enum_names.h"

namespace boost::json {
class value;
}

namespace Mirel::Platform {

/// A place in a parsed JSON document, for reading authored data. It keeps the document alive and is cheap to copy.
///
/// Whatever is missing or of the wrong kind throws a `DataError` that names the source and the field:
/// "Config/ProjectConfig.json: apiTimeoutDebug: expected a whole number". A type becomes readable through an
/// overload of `FromJson` in its own namespace.
class JsonNode {
public:
    /// `source` is how errors name the document.
    static JsonNode Parse(std::string_view text, std::string source);

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsObject() const;
    bool IsArray() const;

    /// The member of this object, or none when it is absent or null.
    std::optional<JsonNode> Find(std::string_view name) const;
    /// The member of this object, which must be there.
    JsonNode At(std::string_view name) const;
    /// The members of this object, in the document's order.
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    /// The elements of this array.
    std::vector<JsonNode> Items() const;

    template <class T>
    T As() const {
        T value{};
        FromJson(*this, value);
        return value;
    }

    /// Reads a member into `into`, which keeps its value when the member is absent or null.
    template <class T>
    void Read(std::string_view name, T& into) const {
        if (const auto member = Find(name)) FromJson(*member, into);
    }

    /// Throws the `DataError` for a problem with this node.
    [[noreturn]] void Fail(std::string_view problem) const;

    const boost::json::value& Value() const { return *_value; }

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> document, const boost::json::value& value);

    std::shared_ptr<const Document> _document;
    const boost::json::value* _value;
};

void FromJson(const JsonNode& node, bool& into);
void FromJson(const JsonNode& node, int64_t& into);
void FromJson(const JsonNode& node, uint64_t& into);
void FromJson(const JsonNode& node, double& into);
void FromJson(const JsonNode& node, float& into);
void FromJson(const JsonNode& node, std::string& into);

template <std::integral Int>
void FromJson(const JsonNode& node, Int& into) {
    const auto wide = node.As<int64_t>();
    if (!std::in_range<Int>(wide)) node.Fail("the number is out of range");
    into = static_cast<Int>(wide);
}

/// An enumerator's name, or any number.
template <class E>
    requires std::is_enum_v<E>
void FromJson(const JsonNode& node, E& into) {
    if (node.IsNumber()) {
        into = static_cast<E>(node.As<std::underlying_type_t<E>>());
    } else if (const auto named = ParseEnum<E>(node.As<std::string>())) {
        into = *named;
    } else {
        node.Fail("\"" + node.As<std::string>() + "\" is not one of its values");
    }
}

template <class T>
void FromJson(const JsonNode& node, std::vector<T>& into) {
    into.clear();
    for (const JsonNode& item : node.Items()) into.push_back(item.As<T>());
}

}  // namespace Mirel::Platform
