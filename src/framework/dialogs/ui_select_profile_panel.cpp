/*
 * Offers two cards, the server's filled from the parameter and the device's from the local
 * profile, and passes the chosen one to the confirmation. `OnInit` relies on the toggle group that
 * `OnPostUIAssemble` finds. Both maps are keyed by the side, which keeps a card and its save
 * together. Nothing is resolved here.
 */
#include "framework/dialogs/ui_select_profile_panel.h"

#include "framework/dialogs/ui_select_profilet_confirm_panel.h"
#include "framework/ui/ui_manager.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_player_info.h"

namespace Mirel::Framework {

using enum SelectProfileType;
using Profile::ITEMID;
using Profile::ProfileHub;
using Profile::ProfilePlayerInfo;

void UISelectProfilePanel::OnPostUIAssemble() { trans_content = Widget<ToggleGroup>("trans_content"); }

void UISelectProfilePanel::OnInit() {
    const auto& server = Parameter<ServerProfileData>();
    CreatSelectItem("savefile_server", server.level, server.coins, server.diamod, ServerProfile);

    const auto player = ProfileHub::Instance().FindProfile<ProfilePlayerInfo>();
    CreatSelectItem("savefile_device", player ? player->Level.Get() : 0, GetItemCount(ITEMID::COIN),
                    GetItemCount(ITEMID::DIAMOND), DeviceProfile);

    // Comes last, when both cards exist and share the group. Any value but `DeviceProfile` selects
    // the server's card, so the lookup always finds one.
    _item[server.currentProfileType == DeviceProfile ? DeviceProfile : ServerProfile]->SetTogleValue();
}

void UISelectProfilePanel::RegisterEvents() {
    Wire("btn_content/btn_confirm", {this, &UISelectProfilePanel::OnBtnComfrimClick});
}

void UISelectProfilePanel::CreatSelectItem(std::string titleKey, int level, int coinsCount, int diamodCount,
                                           SelectProfileType profileType) {
    const auto& data = _profileData[profileType] = {std::move(titleKey), level, coinsCount, diamodCount};
    const auto& item = _item[profileType] = std::make_shared<UISelectItem>(trans_content->GetTransform());
    item->SetData(data, trans_content);
    item->SetBackGround(profileType);
}

int UISelectProfilePanel::GetItemCount(int itemid) {
    const auto player = ProfileHub::Instance().FindProfile<ProfilePlayerInfo>();
    // No profile, no item dictionary and no such item all count as 0.
    const auto item = player && player->ItemDataDic.Get() ? player->ItemDataDic->GetValueOrDefault(itemid) : nullptr;
    return item ? item->Count.Get() : 0;
}

SelectProfileType UISelectProfilePanel::GetSelectType() const {
    const auto server = _item.find(ServerProfile);
    // The device is the answer whenever the server's card is not on, or does not exist yet.
    return server != _item.end() && server->second->GetTogleValue() ? ServerProfile : DeviceProfile;
}

void UISelectProfilePanel::OnBtnComfrimClick() {
    const SelectProfileType chosen = GetSelectType();
    // The save and the parameter are copied into the new dialog's data, so it does not depend on
    // this one, which closes next.
    UIManager::Instance().Open<UISelectProfiletConfirmPanel>(
        UIOperation::Click, SelectProfiletConfirm{_profileData[chosen], chosen, Parameter<ServerProfileData>()});
    Close(UIOperation::Click);
}

}  // namespace Mirel::Framework
