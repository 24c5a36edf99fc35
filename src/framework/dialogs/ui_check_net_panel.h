#pragma once

#include "framework/dialogs/dialog_base.h"

namespace Mirel::Framework {

struct CheckNetData {
    Action okCb;
};

/// Tells the player that there is no connection. It may be opened with a `CheckNetData`.
class UICheckNetPanel final : public DialogBase {
public:
    std::string AssetPath() const override { return "Panel/UICheckNetPanel"; }

protected:
    void OnPostUIAssemble() override {}
    void RegisterEvents() override;

private:
    void BtnComfrimOnClick();
};

}  // namespace Mirel::Framework
