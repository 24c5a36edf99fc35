/*
 * Keeps named assemblies in the state of the current engine and finds them, their types and their
 * members by name. Defining a name again answers the same assembly, while adding a member again
 * replaces it. A search that fails adds no entry.
 */
#include "platform/content/assembly.h"

#include "platform/engine/engine.h"

namespace Mirel::Platform {

namespace {

struct BuiltInAssemblies {
    std::map<std::string, Assembly, std::less<>> byName;
};

// The pointer is const when the table is. It stays good while other names are added, since a map
// does not move its entries.
auto* Lookup(auto& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

Assembly::Type& Assembly::Type::AddMethod(std::string name, Method method) {
    _methods[std::move(name)] = std::move(method);
    return *this;
}

Assembly::Type& Assembly::Type::AddField(std::string name, std::any value) {
    _fields[std::move(name)] = std::move(value);
    return *this;
}

Assembly::Type::Method Assembly::Type::GetMethod(std::string_view name) const {
    const Method* method = Lookup(_methods, name);
    return method ? *method : nullptr;
}

const std::any* Assembly::Type::GetField(std::string_view name) const { return Lookup(_fields, name); }

Assembly& Assembly::Define(std::string name) {
    return Engine::Current().State<BuiltInAssemblies>().byName[std::move(name)];
}

Assembly* Assembly::Find(std::string_view name) {
    return Lookup(Engine::Current().State<BuiltInAssemblies>().byName, name);
}

const Assembly::Type* Assembly::GetType(std::string_view name) const { return Lookup(_types, name); }

}  // namespace Mirel::Platform
