#include "app/launch.h"

#include "platform/content/component_registry.h"
#include "platform/engine/camera.h"
#include "platform/media/audio_source.h"

namespace Mirel::App {

void RegisterComponents() {
    auto& registry = Platform::ComponentRegistry::Current();
    registry.Add<Platform::Transform>();
    registry.Add<Platform::Camera, Platform::AudioSource>();
}

}  // namespace Mirel::App
