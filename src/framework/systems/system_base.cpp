/*
 * Passes each lifecycle call on to a list of child systems, in the order in which they were added.
 * The list sits behind a shared pointer, since a child may change it or destroy its owner in
 * mid-call.
 */
#include "framework/systems/system_base.h"

#include <utility>

#include "platform/base/errors.h"

namespace Mirel::Framework {

void SystemComponent::AddSystem(std::shared_ptr<ISystem> system) {
    if (!system) throw NullError("No system was given");
    _systemList->push_back(std::move(system));
}

template <class... Args>
void SystemComponent::CallAll(void (ISystem::*operation)(Args...), Args... arguments) {
    // Shares the list, so that the loop needs nothing from `this` once a child has destroyed the
    // component.
    const auto children = _systemList;
    for (size_t i = 0; i < children->size(); ++i) {
        // The copy keeps the child alive if it empties the list, and the index stays valid when an
        // addition moves the elements.
        const auto child = (*children)[i];
        (*child.*operation)(arguments...);
    }
}

void SystemComponent::Init() { CallAll(&ISystem::Init); }
void SystemComponent::Start() { CallAll(&ISystem::Start); }
void SystemComponent::Event(int eventType) { CallAll(&ISystem::Event, eventType); }
void SystemComponent::Update() { CallAll(&ISystem::Update); }

void SystemComponent::Release() {
    // The list is emptied before the first child is released, so a nested call finds none of them.
    for (const auto& child : std::exchange(*_systemList, {})) child->Release();
}

}  // namespace Mirel::Framework
