#include "framework/locale/locale_manager.h"

#include <gmock/gmock.h>

#include "platform/base/json.h"
#include "platform/device/preferences.h"
#include "tests/support/test_app.h"

namespace Mirel::Framework {
namespace {

using enum SystemLanguage;
using testing::ElementsAre;

struct Follower final : IOnLocaleRegionChange {
    void OnLocaleRegionChange() override {
        ++calls;
        if (then) then();
    }
    int calls = 0;
    Action then;
};

struct LocaleTest : testing::Test {
    void InstallMainTexts(const std::string& code, const std::string& json) {
        app.InstallContent({{"Assets/Res/Locale/" + code + ".json", json}});
    }

    Testing::TestApp app;
};

TEST_F(LocaleTest, StartsInTheStoredLanguageOrThePreferredOneOrTheDevices) {
    const struct {
        const char* stored;
        SystemLanguage primary, device, expected;
    } cases[] = {
        {nullptr, Unknown, ChineseSimplified, ChineseSimplified},
        {nullptr, Unknown, French, English},
        {nullptr, English, ChineseSimplified, English},
        {"ChineseSimplified", English, English, ChineseSimplified},
        {"40", English, English, ChineseSimplified},
        {"Japanese", ChineseSimplified, ChineseSimplified, English},
        {"english", ChineseSimplified, English, ChineseSimplified},
    };
    for (const auto& [stored, primary, device, expected] : cases) {
        app.Relaunch();
        auto& preferences = Preferences::Current();
        if (stored) preferences.SetString("locale_region", stored);
        app.device->facts.language = device;
        LocaleManager::Init({English, ChineseSimplified}, primary);
        EXPECT_EQ(LocaleManager::Language(), expected) << (stored ? stored : "nothing stored");
        EXPECT_EQ(preferences.GetString("locale_region"), EnumName(expected));
        EXPECT_TRUE(LocaleManager::HasKey("HotUpdating", "loading"));
    }
}

TEST_F(LocaleTest, FoundTextsPassTheHookAndMissingOnesNameThemselves) {
    InstallMainTexts("en", R"([{"key": "k", "value": "old"}, {"key": null}, {"key": "k", "value": "Hi $\\nbye"}])");
    LocaleManager::Init({English});
    LocaleManager::SetOnReplaceMarco([](const std::string& text) { return ReplaceAll(text, "$", "Ann"); });
    EXPECT_EQ(LocaleManager::GetText("k"), "en_main_k");

    EXPECT_TRUE(LocaleManager::LoadConfig(English, "Main"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre("key repeated:k"));
    EXPECT_EQ(LocaleManager::GetText("k"), "Hi Ann\nbye");
    EXPECT_EQ(LocaleManager::GetText("$", "Main"), "en_Main_$");
    EXPECT_EQ(LocaleManager::GetText("k", "main", "Indonesian"), "id_main_k");
    EXPECT_EQ(LocaleManager::GetText("k", "main", "Elvish"), "unknown language:Elvish");
    EXPECT_FALSE(LocaleManager::LoadConfig(English, "loading"));

    LocaleManager::UnLoadConfig(English, "main");
    EXPECT_FALSE(LocaleManager::HasKey("k"));
    InstallMainTexts("fr", R"({"k": "not an array"})");
    EXPECT_THROW(LocaleManager::LoadConfig(French, "main"), DataError);
}

TEST_F(LocaleTest, ATableIsUnloadedByTheNameThatLoadedIt) {
    InstallMainTexts("en", R"([{"key": "k", "value": "old"}])");
    LocaleManager::Init({English});
    EXPECT_TRUE(LocaleManager::LoadConfig(English, "Main"));
    LocaleManager::UnLoadConfig(English, "Main");
    EXPECT_FALSE(LocaleManager::HasKey("k"));

    InstallMainTexts("en", R"([{"key": "k", "value": "new"}])");
    EXPECT_TRUE(LocaleManager::LoadConfig(English, "MAIN"));
    EXPECT_EQ(LocaleManager::GetText("k"), "new");
}

TEST_F(LocaleTest, ASwitchThatFailedForAMissingTableSucceedsOnceItIsThere) {
    InstallMainTexts("en", R"([{"key": "k", "value": "Hello"}])");
    LocaleManager::Init({English, ChineseSimplified});
    LocaleManager::LoadConfig(English, "main");
    Follower follower;
    LocaleManager::Register(follower);

    EXPECT_FALSE(LocaleManager::SetLanguage(English));
    EXPECT_FALSE(LocaleManager::SetLanguage(French));
    EXPECT_FALSE(LocaleManager::SetLanguage(ChineseSimplified));
    EXPECT_THAT(app.TakeErrors(), testing::Contains("Locale asset of [zh - main] cannot be loaded."));
    EXPECT_EQ(LocaleManager::GetText("k"), "Hello");
    EXPECT_EQ(follower.calls, 0);

    InstallMainTexts("zh", R"([{"key": "k", "value": "你好"}])");
    EXPECT_TRUE(LocaleManager::SetLanguage("ChineseSimplified"));
    EXPECT_EQ(LocaleManager::GetText("k"), "你好");
    EXPECT_FALSE(LocaleManager::HasKey("k", "main", English));
    EXPECT_EQ(Preferences::Current().GetString("locale_region"), "ChineseSimplified");
    EXPECT_EQ(follower.calls, 1);
}

TEST_F(LocaleTest, FollowersMayRemoveAndDestroyEachOtherDuringASwitch) {
    LocaleManager::Init({English, ChineseSimplified});
    Follower twice, removed;
    auto destroyed = std::make_unique<Follower>();
    for (Follower* follower : {&twice, &removed, destroyed.get(), &twice}) LocaleManager::Register(*follower);
    twice.then = [&] {
        LocaleManager::UnRegister(removed);
        destroyed.reset();
    };
    LocaleManager::SetLanguage(ChineseSimplified);
    EXPECT_EQ(twice.calls, 2);
    EXPECT_EQ(removed.calls, 0);
}

TEST_F(LocaleTest, AFollowerThatThrowsIsLoggedAndTheSwitchGoesOn) {
    InstallMainTexts("en", R"([{"key": "k", "value": "Hello"}])");
    InstallMainTexts("zh", R"([{"key": "k", "value": "你好"}])");
    LocaleManager::Init({English, ChineseSimplified});
    Follower failing, later;
    failing.then = [] { throw StateError("No text box"); };
    later.then = [&] { EXPECT_EQ(LocaleManager::GetText("k"), "你好"); };
    LocaleManager::Register(failing);
    LocaleManager::Register(later);
    LocaleManager::LoadConfig(English, "main");

    EXPECT_TRUE(LocaleManager::SetLanguage(ChineseSimplified));
    EXPECT_EQ(later.calls, 1);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("No text box")));
}

TEST_F(LocaleTest, MaterialsFallBackToThePlainVariantAndThenToTheFont) {
    app.WriteResource("Fonts/ja/ja.font", R"({"family": "Any"})");
    app.WriteResource("Fonts/ja/ja-gold.material", "{}");
    app.WriteResource("Fonts/ja/ja-gold_big.material", "{}");
    LocaleManager::SetLanguageRaw(Japanese);
    EXPECT_EQ(LocaleManager::GetFontMaterial("gold", "_big")->Name(), "ja-gold_big");
    EXPECT_EQ(LocaleManager::GetFontMaterial("gold", "_small")->Name(), "ja-gold");
    EXPECT_EQ(LocaleManager::GetFontMaterial("tin"), LocaleManager::GetFont()->GetMaterial());

    LocaleManager::SetLanguageRaw(Thai);
    EXPECT_EQ(LocaleManager::GetFont(), nullptr);
    EXPECT_EQ(LocaleManager::GetFontMaterial(""), nullptr);
    EXPECT_EQ(LocaleManager::GetFontMaterial("gold"), nullptr);
}

TEST_F(LocaleTest, TheShippedTablesHaveTheSameKeysAndNoBlankText) {
    const auto keysOf = [](std::string_view code) {
        std::vector<std::string> keys;
        for (const JsonNode& node : JsonNode::Parse(Locale::LoadJson(code, "loading")->Contents(), "").Items()) {
            keys.push_back(node.At("key").As<std::string>());
            EXPECT_NE(node.At("value").As<std::string>(), "") << keys.back();
        }
        return keys;
    };
    EXPECT_EQ(keysOf("en"), keysOf("zh"));
}

}  // namespace
}  // namespace Mirel::Framework
