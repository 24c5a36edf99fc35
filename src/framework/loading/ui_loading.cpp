#include "framework/loading/ui_loading.h"

#include "framework/locale/locale_manager.h"
#include "framework/ui/ui_tips_float.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/device/device.h"
#include "platform/media/skeleton.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/slider.h"
#include "platform/toolkit/text.h"
#include "sdk/codec/utils_player_id.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_common.h"
#include "sdk/services/service_ai_help.h"
#include "sdk/services/service_hub.h"

namespace Mirel::Framework {

namespace {

struct LastLoadingPanel {
    std::shared_ptr<UILoading> instance;
};

// Empty until the player has an id.
std::string PlayerIdText() {
    const auto common = Profile::ProfileHub::Instance().FindProfile<Profile::ProfileCommon>();
    return common && common->PlayerId.Get() != 0 ? UtilsPlayerId::DecimalToBased(common->PlayerId.Get()) : "";
}

void ShowSupport() {
    if (const auto support = ServiceHub::Instance().ServiceAIHelp) support->ShowConversation();
}

}  // namespace

std::shared_ptr<UILoading> UILoading::Instance() { return Engine::Current().State<LastLoadingPanel>().instance; }

void UILoading::OnPostUIAssemble() {
    Engine::Current().State<LastLoadingPanel>().instance = std::static_pointer_cast<UILoading>(shared_from_this());
    rtPlayerId = Widget<RectTransform>("SafeArea/PlayerId")->Owner();
    textPlayerId = Widget<Text>("SafeArea/PlayerId/Text");
    buttonAIHelp = Widget<Button>("SafeArea/AIHelp");
    _txt_info = Widget<Text>("txt_info");
    _slider = Widget<Slider>("Slider");
    _txt_downloadInfo = Widget<Text>("Slider/txt_downloadInfo");
    _figure = Widget<SkeletonGraphic>("Content");

    _slider->SetValue(0);
    rtPlayerId->SetActive(false);
    textPlayerId->SetText("");
    Widget<Button>("SafeArea/PlayerId/ButtonIdCopy")->onClick.Add({this, &UILoading::CopyPlayerId});
    buttonAIHelp->Owner()->SetActive(false);
    buttonAIHelp->onClick.Add(ShowSupport);
    Widget<Text>("txt_resVersion")->Owner()->SetActive(false);
}

void UILoading::OnInit() {
    using enum MessageCoreType;
    auto& bus = MessageDispatch::Instance();
    bus.AddEventListener<std::string>(VersionCheckMsgInfo, {this, &UILoading::SetInfo});
    bus.AddEventListener<float>(VersionCheckProgress, {this, &UILoading::SetSlider});
    bus.AddEventListener<std::string>(VersionCheckDownloadInfo, {this, &UILoading::SetDownloadInfo});
    if (_figure->FindAnimation("idle")) _figure->AddAnimation(0, "idle", true);
}

void UILoading::OnDestroy() {
    using enum MessageCoreType;
    auto& bus = MessageDispatch::Instance();
    bus.RemoveEventListener<std::string>(VersionCheckMsgInfo, {this, &UILoading::SetInfo});
    bus.RemoveEventListener<float>(VersionCheckProgress, {this, &UILoading::SetSlider});
    bus.RemoveEventListener<std::string>(VersionCheckDownloadInfo, {this, &UILoading::SetDownloadInfo});
}

void UILoading::OnUpdate(float progress, const std::string& text) {
    if (!GetTransform()) return;  // The game has closed every panel; loading goes on without one.
    _slider->SetValue(progress);
    SetInfo(text + Format(" {0}%", ToInteger<int>(std::floor(progress * 100))));

    if (!rtPlayerId->ActiveSelf()) {
        if (const std::string id = PlayerIdText(); !id.empty()) {
            rtPlayerId->SetActive(true);
            textPlayerId->SetText("ID:" + id);
        }
    }
    if (const auto& support = ServiceHub::Instance().ServiceAIHelp; support && support->Initialise) {
        buttonAIHelp->Owner()->SetActive(true);
    }
}

void UILoading::SetInfo(const std::string& info) { _txt_info->SetText(info); }
void UILoading::SetDownloadInfo(const std::string& msg) { _txt_downloadInfo->SetText(msg); }

void UILoading::Update() {
    if (_toValue > _slider->Value()) _slider->SetValue(_slider->Value() + 0.01f);
}

void UILoading::CopyPlayerId() {
    const std::string id = PlayerIdText();
    if (id.empty()) return;
    Device::Current().SetClipboard(id);
    UITipsFloat::ShowKey("str_id_Profile_idTips", std::string(Locale::GROUP_LOADING));
}

}  // namespace Mirel::Framework
