#pragma once

#include <map>

#include "framework/dialogs/dialog_base.h"
#include "framework/dialogs/ui_select_item.h"

namespace Mirel::Framework {

/// The first step out of a save conflict: the player picks the server's save or the device's. It is opened with a
/// `ServerProfileData`, and the only way on is to the confirmation.
class UISelectProfilePanel final : public DialogBase {
public:
    std::string AssetPath() const override { return "Panel/UISelectProfilePanel"; }

    SelectProfileType GetSelectType() const;

    /// How many of an item the device's save holds.
    static int GetItemCount(int itemid);

protected:
    void OnPostUIAssemble() override;
    void OnInit() override;
    void RegisterEvents() override;

private:
    void CreatSelectItem(std::string titleKey, int level, int coinsCount, int diamodCount,
                         SelectProfileType profileType);
    void OnBtnComfrimClick();

    Ref<ToggleGroup> trans_content;
    std::map<SelectProfileType, std::shared_ptr<UISelectItem>> _item;
    std::map<SelectProfileType, SelectProfileData> _profileData;
};

}  // namespace Mirel::Framework
