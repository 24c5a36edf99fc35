#pragma once

#include <string>
#include <string_view>

#include "framework/locale/locale.h"

namespace Mirel::Framework {

/// The toast: a short message that pops up over everything and hides itself. A new one replaces the one showing.
class UITipsFloat {
public:
    static constexpr int LayerOrder = 1001;
    static constexpr std::string_view TipsAssetPath = "Panel/UITipsFloat.template";

    static void ShowKey(std::string_view key, std::string_view group = Locale::GROUP_MAIN);
    static void ShowMsg(std::string msg);

    /// Destroys the view, which the next toast loads again.
    static void Release();
};

}  // namespace Mirel::Framework
