#pragma once

#include "framework/dialogs/select_profile_data.h"
#include "framework/ui/ui_base.h"
#include "platform/toolkit/toggle.h"

namespace Mirel::Framework {

class UIText;

/// The card of one save in the save-choice dialogs.
class UISelectItem final : public UIBase {
public:
    /// Loads the view under `parent`.
    explicit UISelectItem(const Ref<Transform>& parent);

    std::string AssetPath() const override { return "Panel/UISelectItem"; }

    /// Without a group the card only shows the save, and cannot be selected.
    void SetData(const SelectProfileData& data, const Ref<ToggleGroup>& toggleGroup = {});
    /// Red for the server's save, and blue for the device's.
    void SetBackGround(SelectProfileType profileType);

    bool GetTogleValue() const { return tog_select->IsOn(); }
    void SetTogleValue() { tog_select->SetIsOn(true); }

private:
    Ref<Toggle> tog_select;
    Ref<UIText> txt_title, txt_level, txt_gold, txt_diamod;
    Ref<Graphic> img_backgroundRed, img_backgroundBlue;
};

}  // namespace Mirel::Framework
