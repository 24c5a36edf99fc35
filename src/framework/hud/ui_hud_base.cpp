/*
 * Loads a HUD view, parents it to the canvas of its layer, and takes it down again. Any hook may
 * release the view, so the released flag, shared with the hub, tells later steps to stop.
 */
#include "framework/hud/ui_hud_base.h"

#include "framework/hud/ui_hud_hub.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

void UIHudBase::Init(int instanceId, std::any uiHudData) {
    _instanceId = instanceId;
    _data = std::move(uiHudData);
    LoadAsset(nullptr);
    // OnShow has already run inside LoadAsset and may have released the view.
    if (!_released) OnInit();
}

void UIHudBase::LoadAsset(const Ref<Transform>& /*parent*/) {
    UIBase::LoadAsset(nullptr);
    const auto layer = UIHudHub::Instance().LayerTransform(_spaceType, LayerOrder());
    TransformUtils::SetParent(GetTransform(), layer);
    GetTransform()->SetAsLastSibling();
    _parentRect = layer.As<RectTransform>();
    OnShow();
}

void UIHudBase::SetActive(bool active) { TransformUtils::SetActive(GetTransform(), active); }

bool UIHudBase::IsActiveSelf() const { return GetTransform() && GetTransform()->Owner()->ActiveSelf(); }

bool UIHudBase::IsActiveReal() const { return GetTransform() && GetTransform()->Owner()->ActiveInHierarchy(); }

void UIHudBase::Release() {
    // The hub unlists the widget and calls Release again; that second call finds no such id and
    // goes on to destroy the view.
    if (UIHudHub& hub = UIHudHub::Instance(); hub.IsExist(_instanceId)) return hub.DestroyHud(_instanceId);
    _released = true;
    TransformUtils::Destroy(GetTransform());
}

}  // namespace Mirel::Framework
