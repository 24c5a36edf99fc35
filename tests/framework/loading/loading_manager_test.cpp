#include "framework/loading/loading_manager.h"

#include <gtest/gtest.h>

#include "tests/support/test_app.h"
#include "tests/support/ui_scene.h"

namespace Mirel::Framework {
namespace {

/// Stands at the progress that it is given, and never finishes.
class StandingLoader final : public LoaderBase {
public:
    StandingLoader(float weight, float progress) : LoaderBase(weight) { innerProgress = progress; }
    std::string GetLoadingText() const override { return "Loading"; }

private:
    Routine LoadingCoroutine() override {
        co_await Until([] { return false; });
    }
};

TEST(LoadingManagerTest, CountsNoLoaderForMoreThanItsWeightAndShowsThePercentageRoundedDown) {
    Testing::TestApp app;
    Testing::OpenUiScene(app);
    float reported = 0;
    LoadingManager::Instance().Init(
        [&](float progress) { reported = progress; }, nullptr,
        {std::make_shared<StandingLoader>(2, 1.5f), std::make_shared<StandingLoader>(1, 0)});
    app.Step();
    EXPECT_FLOAT_EQ(reported, 2.0f / 3);
    EXPECT_EQ(Testing::ShownText("UILoading/txt_info"), "Loading 66%");
}

}  // namespace
}  // namespace Mirel::Framework
