#pragma once

#include "framework/dialogs/dialog_base.h"

namespace Mirel::Framework {

struct CheckUpdataData {
    bool isOpenUrl = false;  ///< The update is forced: the dialog cannot be dismissed.
};

/// Sends the player to the store for a newer app. It is opened with a `CheckUpdataData`; a forced update takes over a
/// suggested one that is showing.
class UICheckUpdataPanel final : public DialogBase {
public:
    std::string AssetPath() const override { return "Panel/UICheckUpdataPanel"; }
    bool IsEssential() const override { return _isOpenURL; }

protected:
    void OnPostUIAssemble() override;
    void OnInit() override { SetForced(Parameter<CheckUpdataData>().isOpenUrl); }
    void RegisterEvents() override;
    void OnOpenedAgain(UIOperation operation, const std::any& data) override;

private:
    void SetForced(bool forced);
    void BtnComfrimOnClick();
    void BtnCloseOnClick();

    Ref<Transform> btn_close;
    Ref<Transform> txt_decs2;  ///< Says that the update is required.
    bool _isOpenURL = false;
};

}  // namespace Mirel::Framework
