#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/locale/locale.h"
#include "platform/base/delegate.h"
#include "platform/media/font.h"

namespace Mirel::Framework {

/// Something that follows the language. One that is destroyed while still registered is simply not called again.
class IOnLocaleRegionChange {
public:
    IOnLocaleRegionChange() = default;
    IOnLocaleRegionChange(const IOnLocaleRegionChange&) = delete;
    IOnLocaleRegionChange& operator=(const IOnLocaleRegionChange&) = delete;
    virtual ~IOnLocaleRegionChange() = default;

    /// The current language has changed, and its tables are loaded.
    virtual void OnLocaleRegionChange() = 0;

private:
    friend class LocaleManager;

    std::shared_ptr<IOnLocaleRegionChange*> _self = std::make_shared<IOnLocaleRegionChange*>(this);
};

/// The current language, with its texts and fonts. Wherever a language is optional, `Unknown` means the current one.
///
/// `Init` loads the group "loading". A game loads its own groups with `LoadConfig`, and a switch of language then
/// carries them along. Main thread only.
class LocaleManager {
public:
    /// The preference that holds the chosen language's name.
    static constexpr std::string_view Cache_Key = "locale_region";

    /// Chooses the stored language, or else `primaryLanguage`, or else the device's; English if that is not supported.
    static void Init(const std::vector<SystemLanguage>& languages,
                     SystemLanguage primaryLanguage = SystemLanguage::Unknown);

    static SystemLanguage Language();
    /// Changes the current language without loading, storing or telling anyone.
    static void SetLanguageRaw(SystemLanguage language);
    static std::string GetLanguageString();
    static std::string GetLanguageCode();
    /// `language` when it is supported, and English otherwise.
    static SystemLanguage MatchLanguage(SystemLanguage language);

    /// Switches to a language, stores the choice and tells the registered components; what one of them throws is
    /// logged. Answers false, and keeps the current language, when the new one is the same, is not supported or lacks
    /// one of the loaded groups.
    static bool SetLanguage(SystemLanguage language);
    static bool SetLanguage(std::string_view name);

    /// Never fails: a missing text is answered like "en_main_key", so that it shows on the screen.
    static std::string GetText(std::string_view key, std::string_view group = Locale::GROUP_MAIN,
                               SystemLanguage language = SystemLanguage::Unknown);
    static std::string GetText(std::string_view key, std::string_view group, std::string_view languageName);
    static bool HasKey(std::string_view key, std::string_view group = Locale::GROUP_MAIN,
                       SystemLanguage language = SystemLanguage::Unknown);

    /// Loads a table under its group's name in lower case. Answers false when it is missing or already loaded, and
    /// throws `DataError` when it is malformed.
    static bool LoadConfig(SystemLanguage language, std::string_view group);
    /// Without a group, unloads all tables of the language. A group's name is matched in lower case, as it was loaded.
    static void UnLoadConfig(SystemLanguage language, std::optional<std::string_view> group = std::nullopt);

    /// A component that is registered twice is told twice.
    static void Register(IOnLocaleRegionChange& component);
    static void UnRegister(IOnLocaleRegionChange& component);

    /// The game's hook, through which every text that is found passes.
    static void SetOnReplaceMarco(Delegate<std::string(std::string)> hook);
    static std::string ReplaceMarco(std::string text);

    /// Null when the current language has no font.
    static std::shared_ptr<Font> GetFont();
    /// The font's variant of that name, with the suffix if there is such a one; or else its own material, if any.
    static std::shared_ptr<Material> GetFontMaterial(std::string_view material, std::string_view suffix = "");
};

/// A text of the group "loading", which is there before any content is.
inline std::string LoadingText(std::string_view key) { return LocaleManager::GetText(key, Locale::GROUP_LOADING); }

}  // namespace Mirel::Framework
