#pragma once

#include <memory>

#include "framework/ui/ui_panel_base.h"
#include "platform/toolkit/button.h"

namespace Mirel::Framework {

/// The one sheet that dims and blocks what lies behind the topmost panel that asks for it.
class UIMask {
public:
    /// `mask` carries a button, and rests under `root` while it is hidden.
    UIMask(Ref<Transform> root, Ref<Transform> mask);
    UIMask(const UIMask&) = delete;
    UIMask& operator=(const UIMask&) = delete;
    ~UIMask();

    bool Exists() const { return static_cast<bool>(_mask); }

    /// Goes behind the shown panel with a mask on the highest layer, the latest of them if there are several; or hides.
    void ReCheck();
    void Show(const std::shared_ptr<UIPanelBase>& panel);
    void Hide();

    /// Closes the panel if its mask is `AutoClose`.
    void OnClick();

private:
    Ref<Transform> _root;
    Ref<Transform> _mask;
    Ref<Button> _button;
    std::weak_ptr<UIPanelBase> _panel;
};

}  // namespace Mirel::Framework
