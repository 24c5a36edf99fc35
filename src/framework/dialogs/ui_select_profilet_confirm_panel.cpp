/*
 * Shows the chosen save again and holds the confirm button back until a countdown ends.
 * `RefreshUI` draws the card and starts the timer, each tick lowers `_secondsLeft` and redraws the
 * button, and `OnHide` removes the timer. Confirming resolves the conflict, while going back
 * reopens the choice.
 */
#include "framework/dialogs/ui_select_profilet_confirm_panel.h"

#include "framework/dialogs/ui_select_item.h"
#include "framework/dialogs/ui_select_profile_panel.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_text.h"
#include "platform/base/format.h"
#include "sdk/core/timer_hub.h"
#include "sdk/profile/profile_hub.h"

namespace Mirel::Framework {

void UISelectProfiletConfirmPanel::OnPostUIAssemble() {
    btn_confirm = Widget<Button>("btn_content/btn_confirm");
    txt_confirm = Widget<UIText>("btn_content/btn_confirm/txt_confirm");
    txt_confirmGrey = Widget<UIText>("btn_content/btn_confirm/txt_confirmGrey");
    img_confirm = Widget<Transform>("btn_content/btn_confirm/img_confirm");
    img_confirmGrey = Widget<Transform>("btn_content/btn_confirm/img_confirmGrey");
}

void UISelectProfiletConfirmPanel::RegisterEvents() {
    Wire("btn_content/btn_confirm", {this, &UISelectProfiletConfirmPanel::OnConfirmClick});
    Wire("btn_content/btn_back", {this, &UISelectProfiletConfirmPanel::OnBtnBackClick});
}

void UISelectProfiletConfirmPanel::OnHide() { _timerId = TimerHub::Instance().RemoveId(_timerId); }

void UISelectProfiletConfirmPanel::RefreshUI() {
    _profileData = Parameter<SelectProfiletConfirm>();
    _selectProfileUIParameter = _profileData.SelectProfileUIParameter;
    // Going back must select the side chosen last: if the choice opened on the server's save and
    // the player took the device's, it reopens on the device's.
    _selectProfileUIParameter.currentProfileType = _profileData.profileType;

    // The card object ends with this method, but its view stays. Without a toggle group it cannot
    // be selected.
    UISelectItem card(Widget<Transform>("trans_content"));
    card.SetData(_profileData.profileData);
    card.SetBackGround(_profileData.profileType);

    ShowCountdown();
    _timerId = TimerHub::Instance().StartTimer(1, {this, &UISelectProfiletConfirmPanel::OnTick}, 0, _secondsLeft);
}

void UISelectProfiletConfirmPanel::OnTick() {
    --_secondsLeft;
    ShowCountdown();
}

void UISelectProfiletConfirmPanel::ShowCountdown() {
    const std::string caption = LoadingText("savefile_continue");
    txt_confirm->SetText(caption);
    txt_confirmGrey->SetText(Format("{0}({1})", caption, _secondsLeft));

    // Only exactly 0 is ready. A tick beyond it would give -1 and grey the button again, so the
    // ticks must not outnumber the seconds.
    const bool ready = _secondsLeft == 0;
    btn_confirm->SetInteractable(ready);
    img_confirm->Owner()->SetActive(ready);
    txt_confirm->Owner()->SetActive(ready);
    img_confirmGrey->Owner()->SetActive(!ready);
    txt_confirmGrey->Owner()->SetActive(!ready);
}

void UISelectProfiletConfirmPanel::OnConfirmClick() {
    // Either side ends the conflict, but only taking the server's save replaces what other panels
    // show.
    const bool useServer = _profileData.profileType == SelectProfileType::ServerProfile;
    if (useServer) UIManager::Instance().CloseAllExceptEssential();  // They show a save that is about to go.
    Profile::ProfileHub::Instance().ResolveProfileConflict(useServer);
    Close(UIOperation::Click);
}

void UISelectProfiletConfirmPanel::OnBtnBackClick() {
    UIManager::Instance().Open<UISelectProfilePanel>(UIOperation::Click, _selectProfileUIParameter);
    Close(UIOperation::Click);
}

}  // namespace Mirel::Framework
