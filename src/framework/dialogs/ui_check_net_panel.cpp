#include "framework/dialogs/ui_check_net_panel.h"

namespace Mirel::Framework {

void UICheckNetPanel::RegisterEvents() {
    Wire("Root/trans_bottom/btn_comfrim", {this, &UICheckNetPanel::BtnComfrimOnClick});
}

void UICheckNetPanel::BtnComfrimOnClick() {
    Close(UIOperation::Click);  // First, so that a retry that fails at once can open the dialog again.
    if (const auto* data = FindParameter<CheckNetData>(); data && data->okCb) data->okCb();
}

}  // namespace Mirel::Framework
