/*
 * Brings the app up in three ordered steps: component types are registered, the metadata list is
 * published, and the start-up scene is opened. After that the scene's own objects carry on, with
 * GameRoot starting the loading on its first frame. Nothing here keeps state; the results live in
 * the component registry, the assembly and the engine.
 */
#include "app/launch.h"

#include "app/aot_metadata_manifest.h"
#include "app/event_system_listen.h"
#include "app/game_root.h"
#include "app/mirel_sdk_event_process.h"
#include "framework/animation/audio_animation.h"
#include "framework/badges/red_notify.h"
#include "framework/scroll/loop_scroll_view.h"
#include "framework/scroll/u_loop_scroll_view.h"
#include "framework/sorting/sorting_layer_group.h"
#include "framework/systems/input_base.h"
#include "framework/ui/safe_area.h"
#include "framework/ui/u_empty_graph.h"
#include "framework/ui/ui_button.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_text.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/component_registry.h"
#include "platform/content/object_template.h"
#include "platform/engine/camera.h"
#include "platform/media/animator.h"
#include "platform/media/audio_source.h"
#include "platform/media/clip_player.h"
#include "platform/media/particle_system.h"
#include "platform/media/renderer.h"
#include "platform/media/skeleton.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/canvas.h"
#include "platform/toolkit/canvas_scaler.h"
#include "platform/toolkit/event_system.h"
#include "platform/toolkit/event_trigger.h"
#include "platform/toolkit/grid_layout.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/layout_element.h"
#include "platform/toolkit/linear_layout.h"
#include "platform/toolkit/scroll_rect.h"
#include "platform/toolkit/size_fitter.h"
#include "platform/toolkit/slider.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toggle.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/scene/transform_utils.h"
#include "sdk/services/service_apps_flyer.h"

namespace Mirel::App {

// Types are passed as template arguments, so each needs its full header above. A new component
// that a scene or template is to use has to be added to this list as well.
void RegisterComponents() {
    auto& registry = ComponentRegistry::Current();
    registry.Add<Camera, AudioSource, Animator, ClipPlayer, SkeletonAnimation, SkeletonGraphic>();
    registry.Add<ParticleSystem, Renderer, GameObjectDontDestroyOnLoad>();
    registry.Add<AudioAnimation, SortingLayerRuntime, SortingLayerGroup, SortingLayerIgnore>();
    registry.Add<RectTransform, Canvas, CanvasScaler, Graphic, Image, Text, RectMask>();
    registry.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
    registry.Add<EventSystem, EventTrigger, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect>();
    registry.Add<ResourceRecycle>();
    registry.Add<AppsFlyerGameObject, InputBase>();
    registry.Add<UIManager, UICanvas, UIInfo, UIButton, UIText, UEmptyGraph, SafeArea, RedNotify>();
    registry.Add<ULoopScrollView, LoopScrollView>();
    registry.Add<GameRoot, EventSystemListen, MirelSDKEventProcess>();
}

void Launch() {
    // Must come before the scene is opened, because the scene contains components, GameRoot among
    // them, that are looked up among the registered types.
    RegisterComponents();
    // Also ahead of the scene: the loading that GameRoot starts is what looks for this type, so it
    // has to be in the assembly by then.
    AotMetadataManifest::Publish();
    BuiltInResources::Current().Require<SceneFile>("Scenes/Startup")->Open();
}

}  // namespace Mirel::App
