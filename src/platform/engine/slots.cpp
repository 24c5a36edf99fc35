#include "platform/engine/slots.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/base/errors.h"

namespace Mirel::Platform {

void Slots::Clear() {
    for (;;) {
        Entry last{};  // Destroyed after the lock, since a destructor may still ask for a slot.
        const std::scoped_lock lock(_mutex);
        if (_owned.empty()) return;
        last = std::move(_owned.back());
        _owned.pop_back();
        _table[last.index] = nullptr;
    }
}

// Types are numbered by name, so that the game module and the host agree however each was linked.
size_t Slots::AssignIndex(const std::type_info& type) {
    static std::mutex mutex;
    static std::map<std::string, size_t> indices;
    const std::scoped_lock lock(mutex);

    std::string name = type.name();
    const bool inUnnamedNamespace = name.find("_GLOBAL__N") != std::string::npos;
    if (inUnnamedNamespace) name += std::to_string(indices.size());  // Two files may each have a type of that name.

    const size_t index = indices.try_emplace(std::move(name), indices.size()).first->second;
    if (index >= Capacity) throw StateError("Too many types keep state in the engine");
    return index;
}

}  // namespace Mirel::Platform
