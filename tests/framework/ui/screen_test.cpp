#include "framework/ui/safe_area.h"
#include "framework/ui/screen_resolution.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Mirel::Framework::PanelTests {
namespace {

using enum ScreenOrientation;
using ScreenTest = PanelFixture;

Vector2 SizeOfLayer(int order) { return glm::round(AsRect(UIManager::Instance().LayerTransform(order))->Size()); }

TEST_F(ScreenTest, LayersAreSiblingsInTheOrderOfTheirNumbers) {
    for (const int order : {200, 1001, 100}) Manager().LayerTransform(order);
    std::vector<std::string> names;
    for (const auto& child : Manager().GetTransform()->Children()) names.push_back(child->Owner()->Name());
    names.resize(3);
    EXPECT_THAT(names, testing::ElementsAre("UICanvas_100", "UICanvas_200", "UICanvas_1001"));
}

TEST_F(ScreenTest, PhonesFitTheProfilesShortSideAndTabletsItsLongSide) {
    Screen::Current().Resize(720, 1560);
    EXPECT_EQ(SizeOfLayer(1), Vector2(1080, 2340));
    Screen::Current().Resize(1560, 720);
    Manager().OrientationToLandscape();
    EXPECT_EQ(SizeOfLayer(1), Vector2(2340, 1080));
    EXPECT_TRUE(Screen::Current().autoRotates);
    EXPECT_FALSE(Screen::Current().mayRotateTo.portrait);

    Screen::Current().Resize(2048, 1536);
    EXPECT_EQ(SizeOfLayer(2), Vector2(1920, 1440));
    Screen::Current().Resize(1536, 2048);
    Manager().OrientationToPortrait();
    EXPECT_EQ(SizeOfLayer(2), Vector2(1440, 1920));
}

TEST_F(ScreenTest, WithoutAProfileTheReferenceSizeStaysAsAuthored) {
    app.WriteResource("Common/ScreenResolutionAsset.json", "{}");
    app.Relaunch();
    Testing::OpenUiScene(app);
    EXPECT_THAT(app.TakeErrors(),
                testing::ElementsAre(R"(the orientation "Portrait" cannot be found in resolutionInfos!)"));
    EXPECT_FALSE(ScreenResolution::ActiveScreenResolutionInfo());
    EXPECT_EQ(SizeOfLayer(1), Vector2(1080, 1920));
}

TEST_F(ScreenTest, TheSafeAreaInsetsOnlyTheSideOfTheNotch) {
    const struct {
        const char* model;
        ScreenOrientation orientation;
        bool conformX;
        Vector4 anchors;
    } cases[] = {
        {"Any", Portrait, true, {0, 0, 0.8f, 0.95f}},
        {"Any", LandscapeLeft, true, {0.1f, 0.025f, 1, 1}},
        {"Any", LandscapeRight, false, {0, 0, 1, 0.95f}},
        {"iPhone13,2", LandscapeLeft, true, {0.0725f, 0.025f, 1, 1}},
        {"iPhone13,2", LandscapeRight, true, {0, 0, 0.855f, 0.95f}},
    };
    Screen& screen = Screen::Current();
    screen.Resize(1000, 2000);
    screen.safeArea = {100, 50, 700, 1850};
    const auto area = SceneObject::Create<RectTransform>("Area")->AddComponent<SafeArea>();
    for (const auto& [model, orientation, conformX, anchors] : cases) {
        app.device->facts.model = model;
        screen.orientation = orientation;
        area->ConformX = conformX;
        app.Step();
        const RectTransform& rect = *AsRect(area->GetTransform());
        const Vector4 actual(rect.AnchorMin(), rect.AnchorMax());
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], anchors[i], 1e-5) << model << " " << EnumName(orientation);
    }

    const auto plain = SceneObject::Create("Plain");
    plain->AddComponent<SafeArea>();
    app.Step();
    EXPECT_FALSE(plain);
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre("Cannot apply safe area - no RectTransform found on Plain"));
}

}  // namespace
}  // namespace Mirel::Framework::PanelTests
