#pragma once

#include <string>
#include <vector>

#include "framework/locale/locale_manager.h"
#include "platform/toolkit/text.h"

namespace Mirel::Framework {

/// A text that follows the language: in its font, and in its wording when it has a key.
class UIText : public Text, public IOnLocaleRegionChange {
public:
    std::string materialName;  ///< A variant of the font's material; empty for the plain one.
    bool localeFont = true;
    bool localeOn = false;  ///< A mark for authors, which nothing reads.
    std::string localeKey;
    std::string localeGroup{Locale::GROUP_MAIN};

    /// Shows the text of a key from now on, with `args` in place of "{0}", "{1}", ... Does nothing when the key or the
    /// group is empty.
    void SetLocale(std::string key, std::string group = std::string(Locale::GROUP_MAIN),
                   std::vector<std::string> args = {});

    /// Takes the current language's font and material, unless `localeFont` is off.
    void SetFont();
    using Text::SetFont;

    void OnLocaleRegionChange() override;

protected:
    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<std::string> parameters;
};

}  // namespace Mirel::Framework
