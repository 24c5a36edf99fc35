/*
 * Keeps one mask view under whichever shown panel needs it. `ReCheck` picks that panel from the
 * manager's open list, then `Show` makes the mask its child or `Hide` parks it under the root. The
 * panel is held weakly, so a click after it is gone does nothing.
 */
#include "framework/ui/ui_mask.h"

#include "framework/ui/ui_manager.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

// `_button` is found through the member `_mask`, since the parameter has been moved from by then;
// `_mask` must stay declared before it.
UIMask::UIMask(Ref<Transform> root, Ref<Transform> mask)
    : _root(std::move(root)), _mask(std::move(mask)), _button(_mask->Owner()->GetComponent<Button>()) {
    _button->onClick.Add({this, &UIMask::OnClick});
}

UIMask::~UIMask() {
    if (_button) _button->onClick.Remove({this, &UIMask::OnClick});
}

void UIMask::ReCheck() {
    std::shared_ptr<UIPanelBase> top;
    for (const auto& panel : UIManager::Instance().OpenList()) {
        const auto& info = panel->GetUIInfo();
        if (panel->State() != UIPanelState::Show || !info || info->maskType == UIMaskType::None) continue;
        // `>=` lets the later panel win a tie: with layers 10, 20, 20 from the bottom up, the
        // third is chosen.
        if (!top || info->layerOrder >= top->GetUIInfo()->layerOrder) top = panel;
    }
    top ? Show(top) : Hide();
}

void UIMask::Show(const std::shared_ptr<UIPanelBase>& panel) {
    if (!panel) throw NullError("The mask was given no panel");
    _panel = panel;
    TransformUtils::SetActive(_mask, true);
    TransformUtils::SetParent(_mask, panel->GetTransform());
    _mask->SetAsFirstSibling();
}

void UIMask::Hide() {
    TransformUtils::SetActive(_mask, false);
    TransformUtils::SetParent(_mask, _root);
}

void UIMask::OnClick() {
    const auto panel = _panel.lock();
    if (panel && panel->GetUIInfo() && panel->GetUIInfo()->maskType == UIMaskType::AutoClose) {
        UIManager::Instance().Close(UIOperation::Click, panel);
    }
}

}  // namespace Mirel::Framework
