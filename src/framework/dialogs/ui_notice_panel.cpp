/*
 * Shows one notice and keeps later ones in a queue. A request that arrives while the dialog is
 * open joins `_waiting`. When the dialog is destroyed, the first in the queue opens as a new
 * dialog, which inherits the rest.
 */
#include "framework/dialogs/ui_notice_panel.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_text.h"

namespace Mirel::Framework {

namespace {

constexpr std::string_view ClosePath = "Root/breakground/btn_close";
constexpr std::string_view CancelPath = "Root/trans_bottom/btn_cancel";

}  // namespace

void UINoticePanel::Open(NoticeData data) {
    UIManager::Instance().Open<UINoticePanel>(UIOperation::Auto, std::move(data));
}

bool UINoticePanel::IsEssential() const {
    const auto* data = FindParameter<NoticeData>();
    return data && data->loadingWaits;
}

void UINoticePanel::OnPostUIAssemble() {
    txt_title = Widget<UIText>("Root/txt_title");
    txt_decs = Widget<UIText>("Root/trans_content/txt_decs");
    txt_comfrim = Widget<UIText>("Root/trans_bottom/btn_comfrim/txt_comfrim");
    txt_cancel = Widget<UIText>("Root/trans_bottom/btn_cancel/txt_cancel");
    btn_cancel = Widget<Button>(CancelPath);
    btn_close = Widget<Button>(ClosePath);
}

void UINoticePanel::RegisterEvents() {
    Wire("Root/trans_bottom/btn_comfrim", {this, &UINoticePanel::OnBtnComfrimClick});
    Wire(CancelPath, {this, &UINoticePanel::OnBtnCancelClick});
    Wire(ClosePath, {this, &UINoticePanel::OnBtnCloseClick});
}

void UINoticePanel::RefreshUI() {
    const auto* data = FindParameter<NoticeData>();
    if (!data) return;
    txt_title->SetText(data->title);
    txt_decs->SetText(data->desc);
    txt_comfrim->SetText(data->okText.empty() ? LoadingText("common_ok") : data->okText);
    txt_cancel->SetText(data->cancelText.empty() ? LoadingText("common_cancel") : data->cancelText);
    btn_cancel->Owner()->SetActive(data->cancelEnable);
    btn_close->Owner()->SetActive(data->closeEnable);
}

void UINoticePanel::OnBtnComfrimClick() {
    const auto* data = FindParameter<NoticeData>();
    if (!data) return;
    // Copied before the callback runs, so that `data` is not read after code that may do anything,
    // such as opening or closing dialogs.
    const bool closes = data->okClose;
    if (data->okCb) data->okCb();
    if (closes) Close(UIOperation::Click);
}

void UINoticePanel::OnBtnCancelClick() {
    const auto* data = FindParameter<NoticeData>();
    if (!data) return;
    // The callback runs while this dialog is still open, so a notice that it opens is queued
    // behind those already waiting. Unlike confirming, cancelling closes in every case.
    if (data->cancelCb) data->cancelCb();
    Close(UIOperation::Click);
}

void UINoticePanel::OnOpenedAgain(UIOperation operation, const std::any& data) {
    // The operation is stored too, so that the later opening uses the one that was asked for.
    if (const auto* notice = std::any_cast<NoticeData>(&data)) _waiting.push_back({operation, *notice});
}

void UINoticePanel::OnDestroy() {
    if (_waiting.empty()) return;
    Request request = std::move(_waiting.front());
    _waiting.pop_front();
    const auto next = UIManager::Instance().Open<UINoticePanel>(request.operation, std::move(request.data));
    // With B, C and D waiting, B opens and receives C and D, in that order.
    next->_waiting.insert(next->_waiting.end(), _waiting.begin(), _waiting.end());
    _waiting.clear();
}

}  // namespace Mirel::Framework
