#include "framework/loading/loader_resource.h"

#include <gmock/gmock.h>

#include "tests/support/facade_log.h"
#include "tests/support/sample_game.h"

namespace Mirel::Framework {
namespace {

using namespace Testing;

// The merge board's templates are pooled at start-up when the content has them; a game without the board has none.
TEST(LoaderResource, ContentWithoutAMergeBoardTemplateStartsWithOneWarningThatNamesIt) {
    constexpr std::string_view Steward = "Assets/Game/Merge/Res/Model/Element/element_17/Steward.template";
    TestApp app{TestApp::Start::Stopped};
    ContentFiles content = SampleContent();
    ASSERT_EQ(content.erase(std::string(Steward)), 1u);
    app.PublishContent(content);
    StartApp(app);
    const FacadeLog log;
    ASSERT_TRUE(app.RunUntil(IsInGame));

    const auto naming = [&](std::string_view text) {
        return std::ranges::count_if(log.Lines(),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(naming("merge board"), 1);
    EXPECT_EQ(naming(Steward), 1);
    EXPECT_EQ(naming("Character.template"), 0);
}

}  // namespace
}  // namespace Mirel::Framework
