#pragma once

#include "framework/dialogs/dialog_base.h"
#include "framework/dialogs/select_profile_data.h"

namespace Mirel::Framework {

class UIText;

/// The second step out of a save conflict: it shows the chosen save, and counts five seconds down before the player
/// can give the other one up. It is opened with a `SelectProfiletConfirm`.
class UISelectProfiletConfirmPanel final : public DialogBase {
public:
    std::string AssetPath() const override { return "Panel/UISelectProfiletConfirmPanel"; }

protected:
    void OnPostUIAssemble() override;
    void RegisterEvents() override;
    void OnShow() override { RefreshUI(); }
    void OnHide() override;

private:
    void RefreshUI();
    void OnTick();
    void ShowCountdown();
    void OnConfirmClick();
    void OnBtnBackClick();

    Ref<Button> btn_confirm;
    Ref<UIText> txt_confirm, txt_confirmGrey;
    Ref<Transform> img_confirm, img_confirmGrey;
    SelectProfiletConfirm _profileData;
    ServerProfileData _selectProfileUIParameter;
    int _secondsLeft = 5;
    int _timerId = -1;
};

}  // namespace Mirel::Framework
