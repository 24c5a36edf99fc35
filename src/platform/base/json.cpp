/*
 * Parses JSON with Boost.JSON and hands out nodes, each a pointer to a value together with shared
 * ownership of the document around it. Parse builds the document, the lookups make further nodes
 * in it, and the FromJson overloads turn a node into a C++ value. Problems with a node end in
 * Fail, which works out the path for the message. The document is const once built, so those
 * pointers stay valid.
 */
#include "platform/base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/json/stream_parser.hpp>
#include <boost/json/value.hpp>

#include "platform/base/errors.h"
#include "platform/base/format.h"

namespace Mirel::Platform {

namespace json = boost::json;

namespace {

// Each level of a view takes two: the child and the array that holds it.
constexpr size_t MaxDepth = 64;

// Nodes do not carry their path; it is looked for only when an error needs it.
std::optional<std::string> PathTo(const json::value& target, const json::value& from) {
    // Compares addresses, not contents, because equal values may stand in several places.
    if (&from == &target) return "";
    if (const auto* object = from.if_object()) {
        for (const auto& member : *object) {
            // The path is put together on the way back up. For the 2 in {"a":[1,{"b":2}]} it grows
            // from "" to ".b", "[1].b" and ".a[1].b".
            if (const auto rest = PathTo(target, member.value())) return "." + std::string(member.key()) + *rest;
        }
    } else if (const auto* array = from.if_array()) {
        for (size_t i = 0; i < array->size(); ++i) {
            if (const auto rest = PathTo(target, (*array)[i])) return Format("[{0}]{1}", i, *rest);
        }
    }
    return std::nullopt;
}

template <class Number>
Number ReadNumber(const JsonNode& node, std::string_view problem) {
    json::error_code error;
    // The conversion must be exact: as a whole number 3.0 is read as 3, while 3.5 or a text is a
    // problem.
    const auto number = node.Value().to_number<Number>(error);
    if (error) node.Fail(problem);
    return number;
}

// "line:column" of a place in a text, both from 1.
std::string PlaceOf(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line, where there is none.
    return Format("{0}:{1}", std::ranges::count(before, '\n') + 1, offset - lineStart + 1);
}

const json::object& ObjectOf(const JsonNode& node) {
    if (!node.IsObject()) node.Fail("expected an object");
    return node.Value().get_object();
}

}  // namespace

struct JsonNode::Document {
    std::string source;
    json::value root;
};

JsonNode::JsonNode(std::shared_ptr<const Document> document, const json::value& value)
    : _document(std::move(document)), _value(&value) {}

JsonNode JsonNode::Parse(std::string_view text, std::string source) {
    json::parse_options options;
    // The limit also bounds how deep PathTo can recurse.
    options.max_depth = MaxDepth;
    const std::string_view body = WithoutByteOrderMark(text);
    json::stream_parser parser({}, options);
    json::error_code error;
    // On failure this is how far the parser got, counted in the body without its byte order mark,
    // so PlaceOf must be given the body too.
    size_t read = parser.write(body.data(), body.size(), error);
    if (!error) {
        read = body.size();
        // Text that merely stops too early shows up here, and the error is then placed at the end
        // of the body.
        parser.finish(error);
    }
    if (error) {
        throw DataError(Format("{0}:{1}: not valid JSON: {2}", source, PlaceOf(body, read), error.message()));
    }
    json::value root = parser.release();
    const auto document = std::make_shared<const Document>(Document{std::move(source), std::move(root)});
    // The node must point at the root inside the shared document; the local one has been moved
    // from.
    return {document, document->root};
}

bool JsonNode::IsNull() const { return _value->is_null(); }
bool JsonNode::IsText() const { return _value->is_string(); }
bool JsonNode::IsNumber() const { return _value->is_number(); }
bool JsonNode::IsObject() const { return _value->is_object(); }
bool JsonNode::IsArray() const { return _value->is_array(); }

std::optional<JsonNode> JsonNode::Find(std::string_view name) const {
    const json::value* member = ObjectOf(*this).if_contains(name);
    // A null counts as absent, so Read leaves the default alone and At reports the member as
    // missing.
    if (!member || member->is_null()) return std::nullopt;
    return JsonNode(_document, *member);
}

JsonNode JsonNode::At(std::string_view name) const {
    if (auto member = Find(name)) return *std::move(member);
    // A missing member has no node of its own, so the error carries the path of this object and
    // names the member in its text.
    Fail(Format("\"{0}\" is missing", name));
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    // Unlike Find, this keeps members that are null.
    for (const auto& member : ObjectOf(*this)) members.emplace_back(member.key(), JsonNode(_document, member.value()));
    return members;
}

std::vector<JsonNode> JsonNode::Items() const {
    if (!IsArray()) Fail("expected an array");
    std::vector<JsonNode> items;
    // The node is built here because its constructor is private, out of the vector's reach.
    for (const json::value& item : _value->get_array()) items.push_back({_document, item});
    return items;
}

void JsonNode::Fail(std::string_view problem) const {
    std::string path = PathTo(*_value, _document->root).value_or("");
    // A path that starts with a member loses its leading dot, as in "a[1].b"; one that starts with
    // an index has none.
    if (path.starts_with('.')) path.erase(0, 1);
    // For the root the path is empty, and the shorter pattern skips its argument.
    throw DataError(Format(path.empty() ? "{0}: {2}" : "{0}: {1}: {2}", _document->source, path, problem));
}

void FromJson(const JsonNode& node, bool& into) {
    if (!node.Value().is_bool()) node.Fail("expected true or false");
    into = node.Value().get_bool();
}

// The narrower integer types are read through this overload and then checked against their own
// range.
void FromJson(const JsonNode& node, int64_t& into) { into = ReadNumber<int64_t>(node, "expected a whole number"); }

// Needs its own conversion, since the upper half of its range does not fit the int64_t that other
// integers pass through.
void FromJson(const JsonNode& node, uint64_t& into) {
    into = ReadNumber<uint64_t>(node, "expected a whole number that is not negative");
}

void FromJson(const JsonNode& node, double& into) {
    const auto number = ReadNumber<double>(node, "expected a number");
    // A number such as 1e999 has no finite double and must not reach the caller as infinity.
    if (!std::isfinite(number)) node.Fail("the number is out of range");
    into = number;
}

void FromJson(const JsonNode& node, float& into) {
    const auto wide = node.As<double>();
    // Tested before the cast, because converting a double beyond the float range is undefined:
    // 1e39 is a valid double but too large here.
    if (std::abs(wide) > std::numeric_limits<float>::max()) node.Fail("the number is out of range");
    into = static_cast<float>(wide);
}

void FromJson(const JsonNode& node, std::string& into) {
    if (!node.IsText()) node.Fail("expected a text");
    // Copies the characters, so the text may outlive the document.
    into = std::string_view(node.Value().get_string());
}

}  // namespace Mirel::Platform
