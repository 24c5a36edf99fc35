/*
 * Holds the current language, the loaded text tables by language and group, the font caches and
 * the listeners, all in one engine state. Init picks a language and loads its "loading" table;
 * GetText then searches the tables and passes what it finds through the game's hook. SetLanguage
 * first loads every group of the old language for the new one, and only then unloads, stores and
 * notifies.
 */
#include "framework/locale/locale_manager.h"

#include <algorithm>
#include <map>

#include "platform/content/built_in_resources.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "sdk/core/utils_log.h"

namespace Mirel::Framework {

namespace {

using Listener = std::weak_ptr<IOnLocaleRegionChange*>;
using TablesByGroup = std::map<std::string, std::shared_ptr<LocaleAsset>, std::less<>>;

// The inner maps of `textDict` are keyed by group in lower case. Listeners are weak pointers to a
// handle that each component owns, so they expire with the component.
struct LocaleState {
    std::map<SystemLanguage, TablesByGroup> textDict;
    std::vector<Listener> activeComponents;
    std::map<std::string, std::shared_ptr<Material>> cacheMaterials;
    std::map<SystemLanguage, std::shared_ptr<Font>> cacheFonts;
    Delegate<std::string(std::string)> onReplaceMarco;
    SystemLanguage language = Locale::Language_Default;
};

LocaleState& State() { return Engine::Current().State<LocaleState>(); }

SystemLanguage OrCurrent(SystemLanguage language) {
    return language == SystemLanguage::Unknown ? State().language : language;
}

// Matches the group exactly, so callers pass the lower-case name under which LoadConfig stored the
// table. It searches with find, as operator[] would add empty entries.
const LocaleAsset* FindTable(SystemLanguage language, std::string_view group) {
    const auto tables = State().textDict.find(language);
    if (tables == State().textDict.end()) return nullptr;
    const auto table = tables->second.find(group);
    return table == tables->second.end() ? nullptr : table->second.get();
}

bool FindText(std::string_view key, std::string_view group, SystemLanguage language, std::string& text) {
    const LocaleAsset* table = FindTable(OrCurrent(language), group);
    return table && table->TryGetValue(key, text);
}

// Gives nullopt both for no stored name and for one that cannot be parsed, so Init falls back in
// the same way.
std::optional<SystemLanguage> StoredLanguage() {
    if (!Preferences::Current().HasKey(LocaleManager::Cache_Key)) return std::nullopt;
    const std::string name = Preferences::Current().GetString(LocaleManager::Cache_Key);
    const auto language = ParseEnum<SystemLanguage>(name);
    if (!language) UtilsLog::W("Language cache cannot be parsed: {0}, use default", name);
    return language;
}

void Choose(SystemLanguage language) {
    State().language = language;
    Preferences::Current().SetString(LocaleManager::Cache_Key, EnumName(language));
}

// Weak pointers have no equality operator. Two belong to the same component when neither is
// ordered before the other by owner, which also holds for expired ones.
auto FindListener(const Listener& listener) {
    return std::ranges::find_if(State().activeComponents, [&](const Listener& other) {
        return !other.owner_before(listener) && !listener.owner_before(other);
    });
}

void NotifyComponents() {
    auto& components = State().activeComponents;
    std::erase_if(components, [](const Listener& listener) { return listener.expired(); });
    // Goes through a copy because a component may register or unregister others while it is told.
    // The check below skips those that have gone since; those added meanwhile are not told in this
    // round.
    for (const Listener& listener : std::vector(components)) {
        if (listener.expired() || FindListener(listener) == components.end()) continue;
        IOnLocaleRegionChange* component = *listener.lock();
        Guarded([component] { component->OnLocaleRegionChange(); });  // The language has changed for the others too.
    }
}

}  // namespace

void LocaleManager::Init(const std::vector<SystemLanguage>& languages, SystemLanguage primaryLanguage) {
    Locale::Init(languages);
    const bool hasPrimary = primaryLanguage != SystemLanguage::Unknown;
    // Choose stores the result at once, so the device's language counts only while no readable
    // name is stored. A stored French that is no longer supported becomes English, and English is
    // then what is stored.
    Choose(MatchLanguage(StoredLanguage().value_or(hasPrimary ? primaryLanguage : Device::Current().Facts().language)));
    UtilsLog::L("Language: {0}", Language());
    LoadConfig(Language(), Locale::GROUP_LOADING);
}

SystemLanguage LocaleManager::Language() { return State().language; }
void LocaleManager::SetLanguageRaw(SystemLanguage language) { State().language = language; }
std::string LocaleManager::GetLanguageString() { return EnumName(Language()); }
std::string LocaleManager::GetLanguageCode() { return Locale::GetLanguageCode(Language()); }

SystemLanguage LocaleManager::MatchLanguage(SystemLanguage language) {
    if (Locale::IsSupport(language)) return language;
    UtilsLog::L("Language({0}) not support, use default", language);
    return Locale::Language_Default;
}

bool LocaleManager::SetLanguage(SystemLanguage language) {
    const SystemLanguage old = Language();
    if (language == old) return false;
    if (!Locale::IsSupport(language)) {
        UtilsLog::L("Language({0}) not support", language);
        return false;
    }
    // Until this loop is through, the old language and its tables stay as they were, so a false or
    // a DataError from LoadConfig changes nothing on the screen. If the old language has no
    // tables, there is nothing to load and the switch succeeds.
    for (const auto& [group, table] : TablesByGroup(State().textDict[old])) {
        // A table may be there already, from the game or from a switch that failed half-way.
        if (!FindTable(language, group) && !LoadConfig(language, group)) return false;
    }
    UnLoadConfig(old);
    Choose(language);
    // Comes last, so that a component which asks for its texts again already gets the new
    // language.
    NotifyComponents();
    return true;
}

bool LocaleManager::SetLanguage(std::string_view name) {
    const auto language = ParseEnum<SystemLanguage>(name);
    return language && SetLanguage(*language);
}

std::string LocaleManager::GetText(std::string_view key, std::string_view group, SystemLanguage language) {
    std::string text;
    // The hook runs first, so a backslash followed by "n" that it puts in also becomes a line
    // break.
    if (FindText(key, group, language, text)) return ReplaceAll(ReplaceMarco(std::move(text)), "\\n", "\n");
    return Format("{0}_{1}_{2}", Locale::GetLanguageCode(OrCurrent(language)), group, key);
}

std::string LocaleManager::GetText(std::string_view key, std::string_view group, std::string_view languageName) {
    const auto language = ParseEnum<SystemLanguage>(languageName);
    return language ? GetText(key, group, *language) : Format("unknown language:{0}", languageName);
}

// True for a key whose text is empty, too.
bool LocaleManager::HasKey(std::string_view key, std::string_view group, SystemLanguage language) {
    std::string text;
    return FindText(key, group, language, text);
}

bool LocaleManager::LoadConfig(SystemLanguage language, std::string_view group) {
    if (group.empty()) {
        LogError(Format("Locale region or group({0}) is illegal when try to load config.", language));
        return false;
    }
    const std::string code = Locale::GetLanguageCode(language);
    const std::string name = ToLower(group);
    auto table = Locale::LoadAsset(code, name);
    if (!table) {
        LogError(Format("Locale asset of [{0} - {1}] cannot be loaded.", code, name));
        return false;
    }
    // A table that is already there stays, and the one just parsed is dropped. The answer is then
    // false, which is why SetLanguage looks for a table before it calls this.
    return State().textDict[language].try_emplace(name, std::move(table)).second;
}

void LocaleManager::UnLoadConfig(SystemLanguage language, std::optional<std::string_view> group) {
    const auto tables = State().textDict.find(language);
    if (tables == State().textDict.end()) return;
    if (group) {
        tables->second.erase(ToLower(*group));
    } else {
        State().textDict.erase(tables);
    }
}

void LocaleManager::Register(IOnLocaleRegionChange& component) {
    State().activeComponents.emplace_back(component._self);
}

// Removes one registration, the earliest, so a component registered twice needs two calls.
void LocaleManager::UnRegister(IOnLocaleRegionChange& component) {
    auto& components = State().activeComponents;
    if (const auto found = FindListener(component._self); found != components.end()) components.erase(found);
}

void LocaleManager::SetOnReplaceMarco(Delegate<std::string(std::string)> hook) {
    State().onReplaceMarco = std::move(hook);
}

std::string LocaleManager::ReplaceMarco(std::string text) {
    return State().onReplaceMarco ? State().onReplaceMarco(std::move(text)) : text;
}

std::shared_ptr<Font> LocaleManager::GetFont() {
    auto& fonts = State().cacheFonts;
    if (const auto cached = fonts.find(Language()); cached != fonts.end()) return cached->second;
    auto font = BuiltInResources::Current().Load<Font>(Format("Fonts/{0}/{0}", GetLanguageCode()));
    // A font that was not found is stored as null, so it is looked up only once per language.
    return fonts[Language()] = std::move(font);
}

std::shared_ptr<Material> LocaleManager::GetFontMaterial(std::string_view material, std::string_view suffix) {
    if (!material.empty()) {
        const std::string code = GetLanguageCode();
        const std::string plain = Format("{0}-{1}", code, material);
        const std::string key = plain + std::string(suffix);
        auto& materials = State().cacheMaterials;
        if (const auto cached = materials.find(key); cached != materials.end()) return cached->second;
        // With the code "en", material "Title" and suffix "_Big", this tries "en-Title_Big" and
        // then "en-Title". Either one is cached under the full name, so the next call finds it at
        // once. A miss is not cached and is looked up again each time.
        for (const std::string& name : {key, plain}) {
            auto found = BuiltInResources::Current().Load<Material>(Format("Fonts/{0}/{1}", code, name));
            if (found) return materials[key] = std::move(found);
        }
    }
    // Reached when no material was named or neither name was found.
    const auto font = GetFont();
    return font ? font->GetMaterial() : nullptr;
}

}  // namespace Mirel::Framework
