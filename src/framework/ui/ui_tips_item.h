#pragma once

#include "framework/ui/ui_base.h"
#include "framework/ui/ui_text.h"
#include "sdk/scene/tween_utils.h"

namespace Mirel::Framework {

/// The view of the toast: a child "Content", which is scaled, with a text at "Content/text".
class UITipsItem final : public UIBase {
public:
    explicit UITipsItem(std::string assetPath) : _assetPath(std::move(assetPath)) {}

    std::string AssetPath() const override { return _assetPath; }

    /// Loads the view under `parent`.
    void Init(const Ref<Transform>& parent);

    void SetKey(std::string_view key, std::string_view group = Locale::GROUP_MAIN);
    void SetTips(std::string msg);

    /// Pops the view up from nothing, and has `DoScaleCb` hide it 1.3 s later.
    void Tween();
    void DoScaleCb();

    /// Destroys the view.
    void Release();

private:
    void KillSequence();

    std::string _assetPath;
    Ref<Transform> _content;
    Ref<UIText> _uiText;
    std::shared_ptr<Sequence> _seq;
};

}  // namespace Mirel::Framework
