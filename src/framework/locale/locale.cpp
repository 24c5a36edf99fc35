/*
 * Holds the fixed table of languages and the list of supported ones, and turns a language code and
 * a group into a parsed text table. Until Init replaces it, the supported list has a default of
 * seven languages.
 */
#include "framework/locale/locale.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/content/built_in_resources.h"
#include "platform/engine/engine.h"
#include "sdk/assets/resource_hub.h"

namespace Mirel::Framework {

namespace {

using enum SystemLanguage;

// The search takes the first row with a matching value, so each value needs just one. Chinese and
// ChineseSimplified share the code "zh" and thus their files, but IsSupport tells them apart.
constexpr LanguageInfo Languages[] = {
    {Chinese, "简体中文", "zh", "zh-Hans", "zh-rCN"},
    {ChineseSimplified, "简体中文", "zh", "zh-Hans", "zh-rCN"},
    {ChineseTraditional, "繁體中文", "zht", "zh-Hant", "zh-rTW"},
    {Dutch, "Nederlands", "nl", "nl", "nl"},
    {English, "English", "en", "en", "en"},
    {French, "Français", "fr", "fr", "fr"},
    {German, "Deutsch", "de", "de", "de"},
    {Indonesian, "Bahasa Indonesia", "id", "id", "in"},
    {Italian, "Italiano", "it", "it", "it"},
    {Japanese, "日本語", "ja", "ja", "ja"},
    {Korean, "한국어", "ko", "ko", "ko"},
    {Portuguese, "Português", "pt", "pt", "pt-rBR"},
    {Russian, "Русский", "ru", "ru", "ru"},
    {Spanish, "Español", "es", "es", "es"},
    {Thai, "ภาษาไทย", "th", "th", "th"},
    {Turkish, "Türkçe", "tr", "tr", "tr"},
    {Vietnamese, "Tiếng Việt", "vi", "vi", "vi"},
    {Faroese, "فارسی", "fa", "fa", "fa"},  // Persian has no value of its own, and borrows this one.
};

struct SupportedLanguages {
    std::vector<SystemLanguage> list{English, French, German, Japanese, Korean, ChineseSimplified, ChineseTraditional};
};

std::vector<SystemLanguage>& SupportedList() { return Engine::Current().State<SupportedLanguages>().list; }

}  // namespace

void Locale::Init(const std::vector<SystemLanguage>& supportedLanguages) {
    SupportedList().clear();
    for (const SystemLanguage language : supportedLanguages) {
        // IsSupport looks at the list being built, so English, French, English ends as English,
        // French.
        if (!IsSupport(language)) SupportedList().push_back(language);
    }
}

// Answers a copy, which can go back into Init although that clears the list first.
std::vector<SystemLanguage> Locale::Supported() { return SupportedList(); }

bool Locale::IsSupport(SystemLanguage language) { return std::ranges::count(SupportedList(), language) > 0; }

const LanguageInfo& Locale::GetLanguageInfo(SystemLanguage language) {
    const auto* row = std::ranges::find(Languages, language, &LanguageInfo::language);
    // The recursion ends after one step because English has a row; without that row it would never
    // end.
    return row == std::end(Languages) ? GetLanguageInfo(Language_Default) : *row;
}

std::shared_ptr<TextAsset> Locale::LoadJson(std::string_view region, std::string_view group) {
    // The comparison is exact, so the group must come in lower case. Code "en" leads to
    // "Locale/en" here and to "Assets/Res/Locale/en.json" below.
    if (group == GROUP_LOADING) return BuiltInResources::Current().Load<TextAsset>("Locale/" + ToLower(region));
    return ResourceHub::LoadAsset<TextAsset>(Format("Assets/Res/Locale/{0}.json", region));
}

std::shared_ptr<LocaleAsset> Locale::LoadAsset(std::string_view region, std::string_view group) {
    const auto file = LoadJson(region, group);
    if (!file) return nullptr;
    return std::make_shared<LocaleAsset>(file->Contents(), Format("The texts of [{0} - {1}]", region, group));
}

}  // namespace Mirel::Framework
