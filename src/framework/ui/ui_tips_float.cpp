/*
 * Forwards each message to one `UITipsItem` kept in the engine's state, loaded on first use and
 * dropped by `Release`.
 */
#include "framework/ui/ui_tips_float.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_tips_item.h"

namespace Mirel::Framework {

namespace {

struct Toast {
    std::shared_ptr<UITipsItem> tips;
};

std::shared_ptr<UITipsItem> GetTips() {
    auto& tips = Engine::Current().State<Toast>().tips;
    // The item can outlast its view, so a missing transform also means loading a new one.
    if (!tips || !tips->GetTransform()) {
        auto loaded = std::make_shared<UITipsItem>(std::string(UITipsFloat::TipsAssetPath));
        loaded->Init(UIManager::Instance().LayerTransform(UITipsFloat::LayerOrder));
        // Stored only after `Init` has returned: a load that throws leaves the slot as it was.
        tips = std::move(loaded);
    }
    return tips;
}

}  // namespace

void UITipsFloat::ShowKey(std::string_view key, std::string_view group) { GetTips()->SetKey(key, group); }

void UITipsFloat::ShowMsg(std::string msg) { GetTips()->SetTips(std::move(msg)); }

void UITipsFloat::Release() {
    if (const auto tips = std::exchange(Engine::Current().State<Toast>().tips, nullptr)) tips->Release();
}

}  // namespace Mirel::Framework
