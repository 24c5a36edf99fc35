#include "app/launch.h"

#include "platform/content/component_registry.h"

namespace Mirel::App {

void RegisterComponents() {
    auto& registry = Platform::ComponentRegistry::Current();
    registry.Add<Platform::Transform>();
}

}  // namespace Mirel::App
