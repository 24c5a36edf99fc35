/*
 * Shows one dialog in two forms, told apart by `_isOpenURL`. A forced update hides the close
 * button and shows the extra text; a suggested one does the reverse.
 */
#include "framework/dialogs/ui_check_updata_panel.h"

#include "platform/device/device.h"
#include "sdk/core/project_config.h"
#include "sdk/core/utils_log.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

void UICheckUpdataPanel::OnPostUIAssemble() {
    btn_close = Widget<Transform>("Root/btn_close");
    txt_decs2 = Widget<Transform>("Root/txt_decs2");
}

void UICheckUpdataPanel::RegisterEvents() {
    Wire("Root/btn_comfrim", {this, &UICheckUpdataPanel::BtnComfrimOnClick});
    Wire("Root/btn_close", {this, &UICheckUpdataPanel::BtnCloseOnClick});
}

void UICheckUpdataPanel::OnOpenedAgain(UIOperation /*operation*/, const std::any& data) {
    const auto* update = std::any_cast<CheckUpdataData>(&data);
    // Works in one direction only: a later suggestion does not loosen an update that is already
    // forced.
    if (update && update->isOpenUrl) SetForced(true);
}

void UICheckUpdataPanel::SetForced(bool forced) {
    _isOpenURL = forced;
    TransformUtils::SetActive(btn_close, !forced);
    TransformUtils::SetActive(txt_decs2, forced);
}

// Does not close the dialog, so it is still there when the player comes back from the store.
void UICheckUpdataPanel::BtnComfrimOnClick() {
    const std::string& url = ProjectConfig::Instance().UpdateURL;
    UtilsLog::L("[UpdateURL] {0}", url);
    Device::Current().OpenUrl(url);
}

void UICheckUpdataPanel::BtnCloseOnClick() {
    // A finger may have been on the button when the update became forced.
    if (!_isOpenURL) Close(UIOperation::Click);
}

}  // namespace Mirel::Framework
