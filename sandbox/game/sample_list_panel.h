#pragma once

#include "framework/ui/ui_panel_base.h"

namespace Mirel::Sample {

/// A hundred thousand rows, shown by a dozen cells.
class SampleListPanel final : public Framework::UIPanelBase {
public:
    std::string AssetPath() const override { return "Assets/Res/Panel/SampleListPanel.template"; }

protected:
    void OnPostUIAssemble() override;
};

}  // namespace Mirel::Sample
