/*
 * Fills one card with a save. The constructor loads the view and finds its widgets, so `SetData`
 * and `SetBackGround` can follow in either order. With a toggle group the card is a choice;
 * without one it is a plain display.
 */
#include "framework/dialogs/ui_select_item.h"

#include "framework/ui/ui_text.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

UISelectItem::UISelectItem(const Ref<Transform>& parent) {
    UIBase::LoadAsset(parent);
    tog_select = Widget<Toggle>("tog_select");
    txt_title = Widget<UIText>("up/txt_title");
    txt_level = Widget<UIText>("down/txt_level");
    txt_gold = Widget<UIText>("down/item_gold/txt_gold");
    txt_diamod = Widget<UIText>("down/item_diamod/txt_diamod");
    img_backgroundRed = Widget<Graphic>("tog_select/img_backgroundRed");
    img_backgroundBlue = Widget<Graphic>("tog_select/img_backgroundBlue");

    // Not bound to this object, which the view may outlive.
    const auto img_check = Widget<Transform>("tog_select/img_checkmark/img_check");
    tog_select->onValueChanged.Add([img_check](bool isOn) { TransformUtils::SetActive(img_check, isOn); });
}

void UISelectItem::SetData(const SelectProfileData& data, const Ref<ToggleGroup>& toggleGroup) {
    // Off until the group is set, and left off when there is none.
    tog_select->SetEnabled(false);
    if (toggleGroup) {
        tog_select->SetGroup(toggleGroup);
        tog_select->SetEnabled(true);
    }
    TransformUtils::SetActive(Widget<Transform>("tog_select/img_checkmark"), static_cast<bool>(toggleGroup));

    // The title and the level are looked up as texts in this group, while coins and diamonds are
    // written as bare numbers.
    const std::string group(Locale::GROUP_LOADING);
    txt_title->SetLocale(data.titleKey, group);
    txt_level->SetLocale("savefile_level", group, {std::to_string(data.level)});
    txt_gold->SetText(std::to_string(data.coins));
    txt_diamod->SetText(std::to_string(data.diamod));
}

void UISelectItem::SetBackGround(SelectProfileType profileType) {
    const bool isServer = profileType == SelectProfileType::ServerProfile;
    img_backgroundRed->Owner()->SetActive(isServer);
    img_backgroundBlue->Owner()->SetActive(!isServer);
    // The toggle must target the background that is shown, as the other one is inactive.
    tog_select->SetTargetGraphic(isServer ? img_backgroundRed : img_backgroundBlue);
}

}  // namespace Mirel::Framework
