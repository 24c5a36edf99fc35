#pragma once

#include "framework/ui/ui_panel_base.h"

namespace Mirel::Framework {

/// Blocks the screen while the game waits for something, for no longer than a time-out.
class UIWaitPanel final : public UIPanelBase {
public:
    /// `timeOut` is in scaled seconds, and 0.1 when it is not positive. An open overlay keeps its own.
    static void TryOpen(float timeOut);
    static void TryClose();

    std::string AssetPath() const override { return "Panel/UIWait"; }

protected:
    void OnPostUIAssemble() override {}
    void OnInit() override;
    void OnDestroy() override { CallOnce(_timer); }

private:
    void OnTimeOut(float elapsed);

    Action _timer;  ///< Removes the pending time-out.
};

}  // namespace Mirel::Framework
