/*
 * Finds the canvas on which a HUD widget is placed: the panel manager's own for the screen, or one
 * under a root canvas in the scene for the world.
 */
#include "framework/hud/ui_hud_space.h"

#include "framework/ui/ui_manager.h"

namespace Mirel::Framework {

namespace {

Ref<Canvas> FindRootCanvas() {
    const auto root = Engine::Current().GetScene().FindObject("UIRootHud3D");
    if (auto canvas = root ? root->GetComponent<Canvas>() : nullptr) return canvas;
    throw StateError("The HUD layer needs an object \"UIRootHud3D\" with a canvas");
}

}  // namespace

UIHudSpace2D::UIHudSpace2D() : UIhudSpaceBase(UIHudSpaceType::Hud2D, UIManager::Instance().GetTransform()) {}

Ref<Transform> UIHudSpace2D::LayerTransform(int layerOrder) { return UIManager::Instance().LayerTransform(layerOrder); }

UIHudSpace3D::UIHudSpace3D() : UIHudSpace3D(FindRootCanvas()) {}

// The canvas is looked up once, by the delegating constructor, because both the base's root and
// the member need it.
UIHudSpace3D::UIHudSpace3D(const Ref<Canvas>& rootCanvas)
    : UIhudSpaceBase(UIHudSpaceType::Hud3D, rootCanvas->GetTransform()), _canvas(rootCanvas) {}

Ref<Transform> UIHudSpace3D::LayerTransform(int layerOrder) {
    return _layers.LayerTransform(layerOrder, Root(), _canvas->GetCamera());
}

void UIHudSpace3D::SetCamera(const Ref<Camera>& camera) {
    // The root canvas also stores the camera for LayerTransform, which reads it back from there on
    // each request.
    _canvas->SetCamera(camera);
    _layers.SetCamera(camera);
}

}  // namespace Mirel::Framework
