#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/locale/locale_asset.h"
#include "platform/content/text_asset.h"
#include "platform/device/system_language.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

struct LanguageInfo {
    SystemLanguage language;
    std::string_view Describe;  ///< The language's own name, for display.
    std::string_view Code;      ///< Names its table files and its font folder.
    std::string_view CodeIOS;
    std::string_view CodeAndroid;
};

/// The languages that there are, those that this app supports, and where their text tables lie.
class Locale {
public:
    static constexpr SystemLanguage Language_Default = SystemLanguage::English;

    /// The texts of "loading" ship inside the app. Those of every other group are one file of the downloaded content.
    static constexpr std::string_view GROUP_LOADING = "loading";
    static constexpr std::string_view GROUP_MAIN = "main";
    static constexpr std::string_view LocaleGroup[] = {GROUP_LOADING, GROUP_MAIN};

    /// Replaces the supported languages, leaving out repeats.
    static void Init(const std::vector<SystemLanguage>& supportedLanguages);
    static std::vector<SystemLanguage> Supported();
    static bool IsSupport(SystemLanguage language);

    /// A language that is not known is answered as English.
    static const LanguageInfo& GetLanguageInfo(SystemLanguage language);
    static std::string GetLanguageCode(SystemLanguage language) { return std::string(GetLanguageInfo(language).Code); }
    static std::string GetLanguageDesc(SystemLanguage language) {
        return std::string(GetLanguageInfo(language).Describe);
    }

    /// The file of a language code and a group, as it is or parsed. Null when it is missing.
    static std::shared_ptr<TextAsset> LoadJson(std::string_view region, std::string_view group);
    static std::shared_ptr<LocaleAsset> LoadAsset(std::string_view region, std::string_view group);
};

}  // namespace Mirel::Framework
