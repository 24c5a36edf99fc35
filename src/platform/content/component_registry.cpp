/*
 * Looks up a component's factory by class name in the registry of the current engine; the answer
 * points into its map.
 */
#include "platform/content/component_registry.h"

#include "platform/engine/engine.h"

namespace Mirel::Platform {

ComponentRegistry& ComponentRegistry::Current() { return Engine::Current().State<ComponentRegistry>(); }

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : &found->second;
}

}  // namespace Mirel::Platform
