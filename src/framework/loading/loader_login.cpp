#include "framework/loading/loader_login.h"

#include "framework/dialogs/ui_notice_panel.h"
#include "framework/loading/ui_loading_bi.h"
#include "framework/locale/locale_manager.h"
#include "sdk/account/passport_hub.h"
#include "sdk/core/utils_log.h"
#include "sdk/server/utils_app_update.h"

namespace Mirel::Framework {

Routine LoaderLogin::LoadingCoroutine() {
    UtilsAppUpdate::SyncAppVersionUpdateInfo();
    co_await Advance(0.02f);

    // Without the account hub the game is played signed out, as after a failed sign-in.
    loginEnd = !Guarded([] { PassportHub::Instance().Init(); });
    co_await Advance(0.02f);

    innerProgress += 0.02f;
    innerProgressOld = innerProgress;
    while (!loginEnd) {
        if (std::exchange(loginTry, false) && !Guarded([this] { Login(); })) OnLoginEnd(false);
        co_await Advance(innerProgress < 1 ? 0.01f : 0);
    }

    co_await FillAndFinish();
    UILoadingBI::Instance()->SetStep(LoadingStep::Login);
}

void LoaderLogin::Login() {
    PassportHub::Instance().Login({this, &LoaderLogin::OnLoginEnd}, {this, &LoaderLogin::OnLoginCancelled},
                                  "first login");
}

void LoaderLogin::OnLoginEnd(bool ok) {
    if (!ok) UtilsLog::W("Login failed");
    loginEnd = true;
}

void LoaderLogin::OnLoginCancelled() {
    UINoticePanel::Open({.title = LoadingText("common_notice"),
                         .desc = LoadingText("login_cancelled"),
                         .closeEnable = false,
                         .okCb = {this, &LoaderLogin::TryAgain},
                         .okText = LoadingText("HotUpdate_retry"),
                         .loadingWaits = true});
}

void LoaderLogin::TryAgain() {
    loginTry = true;
    innerProgress = innerProgressOld;
}

}  // namespace Mirel::Framework
