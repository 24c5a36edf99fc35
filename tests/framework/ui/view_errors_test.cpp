/*
 * Opens panels whose view files are broken or absent and checks where the failure shows up. A
 * failure can reach a test in two ways: as a DataError thrown out of Open, or as an entry that
 * app.TakeErrors() hands over, so the checks look at both.
 */
#include "tests/framework/ui/panel_fixture.h"

// A view that cannot be loaded is reported once, with what is wrong with it.

namespace Mirel::Framework::PanelTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Broken final : ScriptedPanel {
    std::string AssetPath() const override { return "Assets/Res/Panel/Broken.template"; }
};

struct Missing final : ScriptedPanel {
    std::string AssetPath() const override { return "Assets/Res/Panel/Missing.template"; }
};

using ViewErrors = PanelFixture;

TEST_F(ViewErrors, AViewThatFailsToLoadIsReportedOnceWithItsCause) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": {"RectTransform": {})", "Assets/Res/Panel/Broken.template:1:"},
        {R"({"components": {"Wobble": {}}})", "Wobble"},
        {R"({"children": [{"name": "Title", "from": "Common/Nowhere"}]})",
         "children[0].from: there is no such template as \"Common/Nowhere\", in the object Broken/Title"},
    };
    for (const auto& [view, cause] : cases) {
        app.InstallContent({{"Assets/Res/Panel/Broken.template", view}});
        std::string thrown;
        try {
            Manager().Open<Broken>(UIOperation::Auto);
        } catch (const DataError& error) {
            thrown = error.what();
        }
        const auto errors = app.TakeErrors();
        EXPECT_THAT(thrown + (errors.empty() ? "" : errors[0]), HasSubstr(cause)) << view;
        // Logged errors plus one for a throw must make exactly 1: a failure that is both thrown
        // and logged would give 2, a silent one 0.
        EXPECT_EQ(errors.size() + (thrown.empty() ? 0 : 1), 1u) << view << ": " << testing::PrintToString(errors);
    }
    EXPECT_THAT(
        [] { Manager().Open<Missing>(UIOperation::Auto); },
        testing::ThrowsMessage<DataError>(HasSubstr(
            "Assets/Res/Panel/Missing.template: there is no such view in the content or the built-in resources")));
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Mirel::Framework::PanelTests
