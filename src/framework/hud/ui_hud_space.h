#pragma once

#include "framework/ui/layer_canvases.h"

namespace Mirel::Framework {

enum class UIHudSpaceType { Hud2D, Hud3D };

/// Where HUD widgets are placed: a root with a canvas for each layer order.
class UIhudSpaceBase {
public:
    UIhudSpaceBase(UIHudSpaceType type, Ref<Transform> root) : _type(type), _root(std::move(root)) {}
    virtual ~UIhudSpaceBase() = default;

    UIHudSpaceType GetUIHudSpaceType() const { return _type; }
    const Ref<Transform>& Root() const { return _root; }

    virtual Ref<Transform> LayerTransform(int layerOrder) = 0;

private:
    UIHudSpaceType _type;
    Ref<Transform> _root;
};

/// The screen, whose canvases HUD widgets share with the panels.
class UIHudSpace2D final : public UIhudSpaceBase {
public:
    UIHudSpace2D();

    Ref<Transform> LayerTransform(int layerOrder) override;
};

/// The world, with canvases of its own under the scene's object "UIRootHud3D".
class UIHudSpace3D final : public UIhudSpaceBase {
public:
    /// Throws `StateError` unless that object exists and has a canvas.
    UIHudSpace3D();

    Ref<Transform> LayerTransform(int layerOrder) override;
    void SetCamera(const Ref<Camera>& camera);

private:
    explicit UIHudSpace3D(const Ref<Canvas>& rootCanvas);

    LayerCanvases _layers{"Common/UICanvasHud3D"};
    Ref<Canvas> _canvas;
};

}  // namespace Mirel::Framework
