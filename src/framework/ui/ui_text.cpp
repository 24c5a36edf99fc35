/*
 * Takes its wording and font from `LocaleManager`. It registers on creation and unregisters on
 * destruction. In between, a change of language sets the font again and rebuilds the text from the
 * stored key, group and arguments.
 */
#include "framework/ui/ui_text.h"

#include "platform/base/format.h"
#include "platform/engine/fields.h"

namespace Mirel::Framework {

void UIText::DescribeFields(Fields& fields) {
    Text::DescribeFields(fields);
    fields("materialName", materialName);
    fields("localeFont", localeFont);
    fields("localeOn", localeOn);
    fields("localeKey", localeKey);
    fields("localeGroup", localeGroup);
}

void UIText::OnCreate() {
    Text::OnCreate();
    LocaleManager::Register(*this);
    SetFont();
    SetLocale(localeKey, localeGroup);
}

void UIText::OnEnable() {
    Text::OnEnable();
    SetFont();
}

void UIText::OnDestroy() {
    LocaleManager::UnRegister(*this);
    Text::OnDestroy();
}

// Taking the arguments by value lets `OnLocaleRegionChange` pass the fields themselves, which are
// copied before they are overwritten.
void UIText::SetLocale(std::string key, std::string group, std::vector<std::string> args) {
    if (key.empty() || group.empty()) return;
    localeKey = std::move(key);
    localeGroup = std::move(group);
    parameters = std::move(args);
    const std::string text = LocaleManager::GetText(localeKey, localeGroup);
    // With the arguments "3" and "5", "{0}/{1}" shows as "3/5"; without arguments the text skips
    // formatting, so braces stay.
    SetText(parameters.empty() ? text : FormatTexts(text, parameters));
}

void UIText::SetFont() {
    if (!localeFont) return;
    SetFont(LocaleManager::GetFont());
    SetFontMaterial(LocaleManager::GetFontMaterial(materialName));
}

void UIText::OnLocaleRegionChange() {
    SetFont();
    SetLocale(localeKey, localeGroup, parameters);
}

}  // namespace Mirel::Framework
