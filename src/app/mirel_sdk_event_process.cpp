/*
 * Subscribes one handler per SDK event while the component lives, and answers each with a panel, a
 * restart, a quit request or just a log line. Events about saves share one path: a conflict opens
 * a choice between saves, and a replacement by the server closes that choice and restarts the
 * game, at once or after the current loading. The component keeps no state of its own; what a
 * handler does depends on the event and on what the profile hub and the loading manager report at
 * that moment.
 */
#include "app/mirel_sdk_event_process.h"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "framework/dialogs/select_profile_data.h"
#include "framework/dialogs/ui_check_updata_panel.h"
#include "framework/dialogs/ui_notice_panel.h"
#include "framework/dialogs/ui_select_profile_panel.h"
#include "framework/dialogs/ui_select_profilet_confirm_panel.h"
#include "framework/loading/loading_manager.h"
#include "framework/loading/utils_loading.h"
#include "framework/locale/locale_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/preferences.h"
#include "sdk/account/passport_facebook.h"
#include "sdk/core/utils_log.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/protocol/messages.h"

namespace Mirel::App {

namespace {

// Only asks the engine to stop, so code after the call still runs. Being a plain function, it can
// serve directly as a notice's button callback.
void Quit() { Engine::Current().RequestQuit(); }

// Saves hold numbers as numbers or as texts, and an old one may lack any of them.
int NumberAt(const boost::json::value& document, std::string_view pointer) {
    // With an error code passed in, a path that leads nowhere yields null instead of an exception.
    boost::json::error_code missing;
    const boost::json::value* value = document.find_pointer(pointer, missing);
    if (!value) return 0;
    // Both forms are brought to text and parsed in one way, so 12 and "12" each give 12. Text that
    // is no int gives 0.
    const std::string text = value->is_string() ? std::string(value->get_string()) : boost::json::serialize(*value);
    return ParseNumber<int>(text).value_or(0);
}

// Picks the three figures shown for the server's save; coins and diamonds are the items with keys
// 1 and 2. A save with _Level "7", a _Count of 50 under item 1 and no item 2 gives level 7, 50
// coins and 0 diamonds.
ServerProfileData Summarise(std::string_view save) {
    const boost::json::value document = JsonNode::Parse(save, "The server save").Value();
    return {.level = NumberAt(document, "/ProfilePlayerInfo/_Level"),
            .coins = NumberAt(document, "/ProfilePlayerInfo/_ItemDataDic/1/_Count"),
            .diamod = NumberAt(document, "/ProfilePlayerInfo/_ItemDataDic/2/_Count")};
}

// A sign-in may bring another server save while the player is still deciding about the last one.
void CloseSaveChoice() {
    UIManager::Instance().Close<UISelectProfiletConfirmPanel>(UIOperation::Auto);
    UIManager::Instance().Close<UISelectProfilePanel>(UIOperation::Auto);
}

// A player who picked the save has already agreed, so the restart comes at once. Otherwise a
// notice that cannot be closed explains the change first, and its button restarts.
void RestartOnNewSave(bool chosenByPlayer) {
    const auto restart = [] { UtilsLoading::Restart(false); };
    if (chosenByPlayer) return restart();
    UINoticePanel::Open({.title = LoadingText("savefile_OverrideTitle"),
                         .desc = LoadingText("savefile_OverrideTips"),
                         .closeEnable = false,
                         .okCb = restart,
                         .okText = LoadingText("savefile_OverrideConfirm")});
}

}  // namespace

// The single list of handlers, walked by both OnCreate and OnDestroy so that subscriptions and
// removals cannot drift apart. A handler left out of it is never called.
template <class Visit>
void MirelSDKEventProcess::ForEachHandler(Visit visit) {
    using Self = MirelSDKEventProcess;
    visit(&Self::OnSignInEvent);
    visit(&Self::OnSignInOtherDeviceEvent);
    visit(&Self::OnHeartBeat);
    visit(&Self::OnProfileCreatedEvent);
    visit(&Self::OnProfileFetchedEvent);
    visit(&Self::OnProfileResolvedEvent);
    visit(&Self::OnProfileConflictEvent);
    visit(&Self::OnProfileReplacedEvent);
    visit(&Self::OnCheckUpdateEvent);
    visit(&Self::OnReauthFacebookAccessTokenComfirmEvent);
    visit(&Self::OnDiskFullEvent);
    visit(&Self::OnAssetCheckClearEvent);
    visit(&Self::OnConfirmWindowEvent);
    visit(&Self::OnNativeVersionChanged);
}

void MirelSDKEventProcess::OnCreate() {
    // The event type is deduced from the handler's parameter, so the list above need not name it.
    ForEachHandler([this]<class Event>(void (MirelSDKEventProcess::*handler)(const Event&)) {
        UtilsEvent::Subscribe<Event>({this, handler});
    });
}

void MirelSDKEventProcess::OnDestroy() {
    // Passes the same pairs of object and method as OnCreate did, so that no event reaches the
    // component once it is gone.
    ForEachHandler([this]<class Event>(void (MirelSDKEventProcess::*handler)(const Event&)) {
        UtilsEvent::Unsubscribe<Event>({this, handler});
    });
}

void MirelSDKEventProcess::OnSignInOtherDeviceEvent(const EventSignInOtherDevice& /*event*/) {
    UINoticePanel::Open({.title = LoadingText("common_notice"),
                         .desc = "Log in elsewhere",
                         .closeEnable = false,
                         .okCb = Quit,
                         .okText = "Confirm",
                         .loadingWaits = true});
}

void MirelSDKEventProcess::OnProfileConflictEvent(const EventProfileConflict& event) {
    UtilsLog::L("[profile] profileConflictEvent");
    // Comes before the checks, so an outdated choice disappears even when this event opens no new
    // one.
    CloseSaveChoice();
    // The conflict may have been settled by the time the event arrives, so the hub is asked again,
    // and without a server save there is nothing to compare.
    if (!event.ServerProfile || !Profile::ProfileHub::Instance().IsProfileConflict()) return;
    UIManager::Instance().Open<UISelectProfilePanel>(UIOperation::Auto, Summarise(event.ServerProfile->detail_data()));
}

void MirelSDKEventProcess::OnProfileReplacedEvent(const EventProfileReplaced& event) {
    UtilsLog::L("profile replaced by server");
    CloseSaveChoice();
    LoadingManager& loading = LoadingManager::Instance();
    // Three cases: with no loading under way the restart is handled now; during a loading after
    // the game has started it waits for the end; during a loading before that, no restart is asked
    // for here.
    if (!loading.IsLoading()) {
        RestartOnNewSave(event.UserSelect);
    } else if (loading.HasStartedGame()) {
        // Copies the flag, since the event is only a reference and the callback runs after this
        // handler has returned.
        loading.RestartAfterLoading([chosen = event.UserSelect] { RestartOnNewSave(chosen); });
    }
}

void MirelSDKEventProcess::OnCheckUpdateEvent(const EventCheckUpdate& event) {
    using enum NativeVersionStatus;
    const NativeVersionStatus result = event.updateResult;
    if (result == Newest) return;
    // Rejects a status outside the three known ones instead of opening a panel for it. Of the two
    // that remain, Suggested sets isOpenUrl to false and Force sets it to true.
    if (result != Suggested && result != Force) throw RangeError(Format("There is no version status {0}", result));
    UIManager::Instance().Open<UICheckUpdataPanel>(UIOperation::Auto, CheckUpdataData{.isOpenUrl = result == Force});
}

void MirelSDKEventProcess::OnReauthFacebookAccessTokenComfirmEvent(
    const EventReauthFacebookAccessTokenComfirm& /*event*/) {
    UtilsLog::L("ReauthFacebookAccessTokenComfirmEvent");
    const auto signInAgain = [] {
        // Stored before the restart, so that the mark is already there for whatever reads it
        // afterwards.
        Preferences::Current().SetInt(PassportFacebook::TokenKeyReAuth, 1);
        UtilsLoading::Restart(true);
    };
    UINoticePanel::Open({.title = LoadingText("common_notice"),
                         .desc = LoadingText("FaceBook"),
                         .closeEnable = false,
                         .okCb = signInAgain});
}

void MirelSDKEventProcess::OnDiskFullEvent(const EventDiskFull& /*event*/) {
    // The button merely requests the quit, and okClose is off so that the notice stays up in the
    // meantime.
    UINoticePanel::Open({.title = LoadingText("HotUpdate_nospacetitle"),
                         .desc = LoadingText("HotUpdate_nospacelanguage"),
                         .closeEnable = false,
                         .okCb = Quit,
                         .okText = LoadingText("HotUpdate_button"),
                         .okClose = false});
}

void MirelSDKEventProcess::OnConfirmWindowEvent(const EventConfirmWindow& event) {
    const auto& data = event.UiData;
    if (!data) return;
    // Texts, buttons and callbacks come from the event; the title is not set and keeps the default
    // of NoticeData.
    UIManager::Instance().Open<UINoticePanel>(UIOperation::Click, NoticeData{.desc = data->DescString,
                                                                             .cancelEnable = data->HasCancelButton,
                                                                             .closeEnable = data->HasCloseButton,
                                                                             .okCb = data->OKCallback,
                                                                             .okText = data->OKButtonText,
                                                                             .cancelCb = data->CancelCallback,
                                                                             .cancelText = data->CancelButtonText});
}

void MirelSDKEventProcess::OnNativeVersionChanged(const EventNativeVersionChanged& event) {
    const auto oldVersion = ParseNumber<int>(event.OldVersion);
    const auto newVersion = ParseNumber<int>(event.NewVersion);
    // Both texts must parse as ints and the number must grow: 105 to 110 counts as an upgrade, 105
    // to 105 does not. The result only selects the wording of the log line.
    const bool upgraded = oldVersion && newVersion && *newVersion > *oldVersion;
    UtilsLog::L(upgraded ? "newVersion:{0},oldVersion:{1}" : "not fit newVersion:{0},oldVersion:{1}", event.NewVersion,
                event.OldVersion);
}

}  // namespace Mirel::App
