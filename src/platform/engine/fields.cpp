/*
 * Lists a component's authored fields as typed pointers into it, then reads them from JSON by name
 * or copies them from another component's list by position.
 */
#include "platform/engine/fields.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "platform/engine/transform.h"

namespace Mirel::Platform {

SceneObject& FieldContext::ObjectAt(const JsonNode& node) const {
    const auto path = node.As<std::string>();
    const Ref<Transform> found = owner.GetTransform()->Find(path);
    if (!found) node.Fail("there is no object at " + path);
    return *found->Owner();
}

Fields::Fields(Component& component) {
    (*this)("enabled", component._enabled);
    component.DescribeFields(*this);
}

const Field* Fields::Find(std::string_view name) const {
    // The search is linear, and a name listed twice finds the first.
    const auto found = std::ranges::find(_fields, name, &Field::Name);
    return found == _fields.end() ? nullptr : &*found;
}

std::vector<std::string_view> Fields::Names() const {
    std::vector<std::string_view> names;
    for (const Field& field : _fields) names.push_back(field.Name());
    return names;
}

void Fields::Read(const JsonNode& node, const FieldContext& context) const {
    // Goes through what the node holds, so a field that it leaves out keeps its value.
    for (const auto& [name, value] : node.Members()) {
        const Field* field = Find(name);
        if (!field) value.Fail(fmt::format("the component has no such field; it has {}", fmt::join(Names(), ", ")));
        field->Read(value, context);
    }
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
    // Both components must list the same fields in the same order. Should the original list fewer,
    // at() throws instead of reading past the end.
    for (size_t i = 0; i < _fields.size(); ++i) _fields[i].CopyFrom(original._fields.at(i), copies);
}

}  // namespace Mirel::Platform
