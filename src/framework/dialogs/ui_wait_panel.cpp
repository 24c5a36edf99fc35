/*
 * Opens and closes the waiting overlay through the panel manager, and arms a one-shot timer that
 * closes it when nothing else has.
 */
#include "framework/dialogs/ui_wait_panel.h"

#include "framework/ui/ui_manager.h"
#include "sdk/core/utils_timer.h"

namespace Mirel::Framework {

void UIWaitPanel::TryOpen(float timeOut) { UIManager::Instance().Open<UIWaitPanel>(UIOperation::Auto, timeOut); }

void UIWaitPanel::TryClose() { UIManager::Instance().Close<UIWaitPanel>(UIOperation::Auto); }

void UIWaitPanel::OnInit() {
    const float timeOut = Parameter<float>();
    _timer = UtilsTimer::Instance().AddDelegate({this, &UIWaitPanel::OnTimeOut}, timeOut > 0 ? timeOut : 0.1f, 1);
}

void UIWaitPanel::OnTimeOut(float /*elapsed*/) {
    // Dropped before closing, so OnDestroy finds no remover for a timer that has already fired.
    _timer = nullptr;
    Close(UIOperation::Auto);
}

}  // namespace Mirel::Framework
