#pragma once

#include "framework/ui/ui_panel_base.h"

namespace Mirel::Platform {
class Button;
class SkeletonGraphic;
class Slider;
class Text;
}  // namespace Mirel::Platform

namespace Mirel::Framework {

/// The panel that fills the screen while loading. It also offers the player's id and the way to support, because a
/// player who is stuck here can reach nothing else.
class UILoading final : public UIPanelBase {
public:
    /// The one assembled last, even after it has closed; null before the first.
    static std::shared_ptr<UILoading> Instance();

    std::string AssetPath() const override { return "Common/UILoading"; }
    bool IsEssential() const override { return true; }

    /// Shows one report of the loading manager.
    void OnUpdate(float progress, const std::string& text);

    void SetInfo(const std::string& info);
    void SetDownloadInfo(const std::string& msg);

    /// Sets a target for the bar, which each call of `Update` brings one per cent nearer.
    void SetSlider(float value) { _toValue = value; }
    void Update();

protected:
    void OnPostUIAssemble() override;
    void OnInit() override;
    void OnDestroy() override;

private:
    void CopyPlayerId();

    Ref<SceneObject> rtPlayerId;
    Ref<Text> textPlayerId;
    Ref<Button> buttonAIHelp;
    Ref<Text> _txt_info;
    Ref<Slider> _slider;
    Ref<Text> _txt_downloadInfo;
    Ref<SkeletonGraphic> _figure;
    float _toValue = 0;
};

}  // namespace Mirel::Framework
