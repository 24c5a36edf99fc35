#pragma once

#include <optional>
#include <string>

#include "framework/ui/ui_panel_base.h"
#include "framework/ui/ui_text.h"
#include "platform/base/delegate.h"
#include "platform/engine/ref.h"
#include "platform/toolkit/button.h"

namespace Bakery {

using namespace Mirel::Framework;

/// The cookies, a button that bakes one, a box for sale, and how long this panel has been baking.
class BakeryPanel final : public UIPanelBase {
public:
    std::string AssetPath() const override { return "Assets/Res/Panel/BakeryPanel.template"; }

protected:
    void OnPostUIAssemble() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Bake();
    void Refresh(float dt);
    void CountASecond();

    Ref<UIText> _cookies, _time, _buyText;
    Ref<Button> _buy;
    std::optional<int> _shownCookies;
    std::optional<std::string> _shownPrice;
    Action _stopRefreshing;
    int _clockTimer = -1;
    int _seconds = 0;
};

}  // namespace Bakery
