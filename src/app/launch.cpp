#include "app/launch.h"

#include "app/aot_metadata_manifest.h"
#include "app/game_root.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/component_registry.h"
#include "platform/content/object_template.h"
#include "platform/engine/camera.h"
#include "platform/media/audio_source.h"
#include "sdk/assets/resource_hub.h"

namespace Mirel::App {

void RegisterComponents() {
    auto& registry = ComponentRegistry::Current();
    registry.Add<Camera, AudioSource>();
    registry.Add<ResourceRecycle>();
    registry.Add<GameRoot>();
}

void Launch() {
    RegisterComponents();
    AotMetadataManifest::Publish();
    BuiltInResources::Current().Require<SceneFile>("Scenes/Startup")->Open();
}

}  // namespace Mirel::App
