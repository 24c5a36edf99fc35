#pragma once

#include <optional>

#include "framework/ui/ui_panel_base.h"
#include "framework/ui/ui_text.h"
#include "platform/toolkit/button.h"
#include "wallet.h"

namespace Mirel::Sample {

/// The coins, and a button for each thing that the runtime can do for a game.
class SamplePanel final : public UIPanelBase {
public:
    std::string AssetPath() const override { return "Assets/Res/Panel/SamplePanel.template"; }

protected:
    void OnPostUIAssemble() override;
    void OnShow() override;
    void OnHide() override { _stopRefreshing(); }

private:
    void Refresh(float dt);

    Ref<UIText> _coins;
    Ref<Button> _buy, _ad;
    std::optional<int> _shownCoins;
    Action _stopRefreshing;
};

}  // namespace Mirel::Sample
