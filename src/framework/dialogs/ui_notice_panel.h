#pragma once

#include <deque>
#include <string>

#include "framework/dialogs/dialog_base.h"

namespace Mirel::Framework {

class UIText;

/// What a notice says and does. A button without a caption gets the usual word for it.
struct NoticeData {
    std::string title;
    std::string desc;
    bool cancelEnable = false;
    bool closeEnable = true;  ///< The close button runs neither callback.
    Action okCb;
    std::string okText;
    bool okClose = true;
    Action cancelCb;
    std::string cancelText;
    int w = 660;  ///< Not applied: the dialog takes its size from its text.
    int h = 400;
    bool loadingWaits = false;  ///< Loading cannot go on without the answer, so a new save does not close the notice.
};

/// The notice and confirmation dialog, opened with a `NoticeData`. Notices that are asked for while one is open are
/// shown after it, in turn.
class UINoticePanel final : public DialogBase {
public:
    static void Open(NoticeData data);

    std::string AssetPath() const override { return "Panel/UINoticePanel"; }
    bool IsEssential() const override;

protected:
    void OnPostUIAssemble() override;
    void RegisterEvents() override;
    void OnShow() override { RefreshUI(); }
    void OnOpenedAgain(UIOperation operation, const std::any& data) override;
    void OnDestroy() override;

private:
    struct Request {
        UIOperation operation;
        NoticeData data;
    };

    void RefreshUI();
    void OnBtnComfrimClick();
    void OnBtnCancelClick();
    void OnBtnCloseClick() { Close(UIOperation::Click); }

    Ref<UIText> txt_title, txt_decs, txt_comfrim, txt_cancel;
    Ref<Button> btn_cancel, btn_close;
    std::deque<Request> _waiting;
};

}  // namespace Mirel::Framework
