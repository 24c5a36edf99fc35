/*
 * Holds the documents for game programmers and server writers to the code they describe. Three
 * tests read Markdown and compare its code blocks with the example sources, its component table
 * with the component registry, and its request table with the SDK's list of requests. The other
 * two play the games that the guide shows: they publish the content, start the app, tap and drag,
 * and read the texts on the screen. A change to a documented field, request or example has to be
 * made in the document as well, or a test here fails.
 */
#include <regex>

#include <gmock/gmock.h>

#include "framework/loading/loading_manager.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/content/component_registry.h"
#include "platform/engine/fields.h"
#include "platform/toolkit/event_system.h"
#include "sdk/core/project_config.h"
#include "sdk/protocol/api_setting.h"
#include "tests/support/sample_game.h"
#include "tests/support/test_pointer.h"
#include "tests/support/ui_scene.h"
#include "tools/packer/pack.h"

// The guide for game programmers shows pieces of the game in docs/example, which the build compiles, and of the
// sample game; here the first plays.

namespace Mirel::Testing {
namespace {

using Platform::ReadFile;

// The code blocks of a document that are in C++, JSON, CMake or a script, each cut where a line "..." leaves out some.
std::vector<std::string> Excerpts(const std::filesystem::path& document) {
    // Blocks in other languages, such as shell commands, are passed over. `[^]` matches newlines
    // too, and the lazy `*?` stops at the nearest closing fence, so that two blocks do not run
    // into one.
    static const std::regex block("```(cpp|json|cmake|text)\\n([^]*?)```");
    // The iterator points into this string, so it has to outlive the loop.
    const std::string text = ReadFile(document);
    std::vector<std::string> excerpts;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), block); match != std::sregex_iterator(); ++match) {
        std::string piece;
        std::istringstream lines((*match)[2].str());
        for (std::string line; std::getline(lines, line);) {
            // The dots may be indented and go into neither piece: "a", "...", "b" gives "a\n" and
            // "b\n".
            if (line.find_first_not_of(' ') != std::string::npos && line.substr(line.find_first_not_of(' ')) == "...") {
                excerpts.push_back(std::exchange(piece, ""));
            } else {
                piece += line + "\n";
            }
        }
        // A block that ends in "..." adds an empty piece here, which does no harm, as an empty
        // string is found in any text.
        excerpts.push_back(piece);
    }
    return excerpts;
}

// The guide's games: the bakery, and the sample game with its views for what the bakery does not do.
TEST(Guide, ShowsOnlyWhatItsGamesHold) {
    std::string example;
    for (const char* folder : {"docs/example", "sandbox/game", "assets/content"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / folder)) {
            if (file.is_regular_file() && file.path().extension() != ".wav") example += ReadFile(file.path());
        }
    }
    for (const char* document : {"docs/game.md", "README.md"}) {
        const auto excerpts = Excerpts(SourceFolder() / document);
        // Without this, a pattern that no longer matches would let the test pass with nothing
        // compared.
        EXPECT_GT(excerpts.size(), 0u) << document;
        for (const std::string& excerpt : excerpts) {
            // The match is exact, indentation included, and as a piece ends in a newline, its last
            // line must be whole.
            EXPECT_NE(example.find(excerpt), std::string::npos) << document << " shows what its games lack:\n"
                                                                << excerpt;
        }
    }
}

// The texts between backticks.
std::vector<std::string> Quoted(const std::string& text) {
    static const std::regex quoted("`([^`]*)`");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), quoted); match != std::sregex_iterator();
         ++match) {
        found.push_back((*match)[1]);
    }
    return found;
}

TEST(Guide, ListsTheFieldsThatComponentsHave) {
    TestApp app;
    // | `UIText` | `Text` | `materialName`, ... | `framework/ui/ui_text.h` |
    static const std::regex row(R"(\| `(\w+)` \| (?:`(\w+)`)? *\| (.*) \| `([\w/]+\.h)` \|)");
    std::map<std::string, std::vector<std::string>> listed;
    std::istringstream lines(ReadFile(SourceFolder() / "docs/game.md"));
    for (std::string line; std::getline(lines, line);) {
        std::smatch cells;
        if (!std::regex_match(line, cells, row)) continue;
        const std::string name = cells[1];
        std::vector<std::string> fields{"enabled"};
        // Starts from the full list of the component built upon, fields it took over included.
        // `at` throws if that one has no row yet, so its row must stand higher up in the table.
        if (cells[2].matched) fields = listed.at(cells[2]);
        for (const std::string& field : Quoted(cells[3])) fields.push_back(field);
        listed[name] = fields;

        const auto* type = Platform::ComponentRegistry::Current().Find(name);
        ASSERT_TRUE(type) << name;
        const auto component = type->factory();
        const auto names = Platform::Fields(*component).Names();
        // The order counts as well: first the inherited fields, then the component's own, as the
        // table names them.
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), fields) << name;
        EXPECT_THAT(ReadFile(SourceFolder() / "src" / cells[4].str()), testing::HasSubstr("class " + name + " "));
    }
    // Guards against a changed table layout, with which no row would match and nothing would be
    // compared.
    EXPECT_GT(listed.size(), 10u);
}

// A server's writer has only the table of docs/shipping.md to go by.
TEST(Guide, ListsTheRequestsThatAServerAnswers) {
    // | `SignInRequest` | `/account/login` | POST | not needed | 15 |
    static const std::regex row(R"(\| `(\w+)` \| `([/\w]+)` \| (\w+) \| (not needed|needed) \| (\d+)(, gzipped)? \|)");
    // The table shows the longer of this general timeout and the request's own.
    const int timeout = MirelSDK::ProjectConfig{}.APITimeout();
    std::map<std::string, std::string, std::less<>> listed;
    std::istringstream lines(ReadFile(SourceFolder() / "docs/shipping.md"));
    for (std::string line; std::getline(lines, line);) {
        if (std::smatch cells; std::regex_match(line, cells, row)) listed[cells[1]] = line;
    }
    for (const auto& [name, api] : MirelSDK::APISetting::APIElements()) {
        // Builds the row as it should read, so that a difference shows up as two whole lines side
        // by side.
        const std::string shown = Platform::Format("| `{0}` | `{1}` | {2} | {3} | {4}{5} |", name, api.uri, api.method,
                                                   api.noAuth ? "not needed" : "needed", std::max(timeout, api.timeout),
                                                   api.isCompress ? ", gzipped" : "");
        // Blanks each row once it is compared. A request without a row gets an empty one from
        // `listed[name]` and fails here.
        EXPECT_EQ(std::exchange(listed[name], ""), shown);
    }
    // What is not blank by now is a row for a request that the SDK does not have.
    for (const auto& [name, line] : listed) EXPECT_EQ(line, "") << name << " is no request";
}

TEST(Guide, ItsGameBakesSavesAndSells) {
    // Started only after the content is published, since the game's library is part of that
    // content.
    TestApp app{TestApp::Start::Stopped};
    ContentFiles content = Packer::GameAssets(ReadFile(BuildFolder() / "lib/libbakery.so"));
    content.merge(Packer::ReadAssetFiles(SourceFolder() / "docs/example/assets/content"));
    app.PublishContent(content);
    // The panel alone is not enough: while loading goes on, the game is not ready for taps.
    const auto inGame = [] { return FindActive("BakeryPanel") && !Framework::LoadingManager::Instance().IsLoading(); };

    StartApp(app);
    ASSERT_TRUE(app.RunUntil(inGame));
    EXPECT_TRUE(FindActive("btn_bake/RedDot/Root"));
    for (int tap = 0; tap < 10; ++tap) Tap(app, "btn_bake");
    app.Step();
    EXPECT_EQ(ShownText("txt_cookies"), "10");
    EXPECT_EQ(ShownText("UITipsFloat/Content/text"), "10 cookies!");
    // The red dot invites the first baking and has to go once there are cookies.
    EXPECT_FALSE(FindActive("btn_bake/RedDot/Root"));

    // The half second over three keeps the whole number shown clear of the next second, although
    // some frames have already passed.
    app.RunFor(3.5);
    EXPECT_EQ(ShownText("txt_time"), "Baking for 3 s");
    // The price and a button that can be hit may come at different times, so it waits for both.
    ASSERT_TRUE(app.RunUntil([] { return ShownText("btn_buy/Text") == "Buy 100 for $0.99" && CanHit("btn_buy"); }));
    Tap(app, "btn_buy");
    EXPECT_TRUE(app.RunUntil([] { return ShownText("txt_cookies") == "110"; }));

    // A second start of the app, to show that the 10 baked and 100 bought cookies were saved.
    StartApp(app);
    ASSERT_TRUE(app.RunUntil(inGame));
    EXPECT_EQ(ShownText("txt_cookies"), "110");
}

// The list view that the guide shows whole: its rows are as high as their RectTransform and 20 apart, and the view
// takes a drag that starts between two of them.
TEST(Guide, ItsListViewStacksItsRowsAndMovesWithADragBetweenThem) {
    TestApp app;
    app.PublishContent(SampleContent());
    StartApp(app);
    ASSERT_TRUE(app.RunUntil(IsInGame));
    Tap(app, "SamplePanel/btn_list");
    ASSERT_TRUE(app.RunUntil([] { return CanHit("Content/1"); }));
    const auto first = Platform::EventSystem::FindPointOn("Content/0");
    const auto second = Platform::EventSystem::FindPointOn("Content/1");
    // Both points are optional and are dereferenced below, so the test must stop here if either is
    // lacking.
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->y - second->y, 140 + 20, 0.01);

    Finger finger(app);
    // With each point in the middle of its row, the spot halfway is 80 from both, 10 beyond the
    // edge of a row 140 high, and so in the gap.
    finger.PressAt((*first + *second) / 2.0f);
    // Moves 1000 in all, over six rows of 160, so the first row is well out of sight and must no
    // longer be active.
    for (int frame = 0; frame < 10; ++frame) finger.MoveBy({0, 100});
    finger.Release();
    EXPECT_FALSE(FindActive("Content/0"));
}

}  // namespace
}  // namespace Mirel::Testing
