#pragma once

#include <any>

#include "framework/hud/ui_hud_space.h"
#include "framework/ui/ui_base.h"

namespace Mirel::Framework {

/// A small view outside the panel stack, such as a label or a marker. Derive from `UIHud2DBase` or `UIHud3DBase`, name
/// the view in `AssetPath`, and create it with `UIHudHub::CreateHud`.
class UIHudBase : public UIBase {
public:
    int InstanceId() const { return _instanceId; }
    UIHudSpaceType GetUIHudSpaceType() const { return _spaceType; }
    /// The data that it was created with.
    const std::any& IUIHudData() const { return _data; }
    /// The rectangle of the canvas that the view was placed on.
    const Ref<RectTransform>& ParentRect() const { return _parentRect; }

    /// A subclass overrides these, or sets them in its constructor.
    std::string AssetPath() const override { return _assetPath; }
    virtual int LayerOrder() const { return _layerOrder; }
    virtual void SetLayerOrder(int layerOrder) { _layerOrder = layerOrder; }

    /// Loads the view onto its layer, and runs `OnShow` and then `OnInit`. `LoadAsset` does not use its argument.
    virtual void Init(int instanceId, std::any uiHudData);
    void LoadAsset(const Ref<Transform>& parent) override;

    void Update() { OnUpdate(); }

    /// These do nothing, or answer false, when the view is gone.
    virtual void SetActive(bool active);
    bool IsActiveSelf() const;
    bool IsActiveReal() const;

    /// Leaves the hub and destroys the view. Any hook may call it. An override calls its base's, and runs a second
    /// time from inside that call while the hub still lists the widget.
    virtual void Release();

protected:
    explicit UIHudBase(UIHudSpaceType spaceType) : _spaceType(spaceType) {}

    void SetAssetPath(std::string assetPath) { _assetPath = std::move(assetPath); }

    virtual void OnShow() {}
    virtual void OnInit() {}
    virtual void OnUpdate() {}

private:
    friend class UIHudHub;

    int _instanceId = 0;
    std::string _assetPath;
    int _layerOrder = 0;
    UIHudSpaceType _spaceType;
    std::any _data;
    Ref<RectTransform> _parentRect;
    bool _released = false;
};

class UIHud2DBase : public UIHudBase {
public:
    UIHud2DBase() : UIHudBase(UIHudSpaceType::Hud2D) {}
};

class UIHud3DBase : public UIHudBase {
public:
    UIHud3DBase() : UIHudBase(UIHudSpaceType::Hud3D) {}
};

}  // namespace Mirel::Framework
