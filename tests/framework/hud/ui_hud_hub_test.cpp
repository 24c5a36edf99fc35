/*
 * Widgets are created through the hub for the flat screen or for the 3D world, and the tests check
 * their layers, ids and lifetime. One test widget serves both spaces and does only what the hooks
 * in its creation data tell it to, so each test can put its own behaviour into the initialisation
 * or the update. The app's steps drive the updates. Ids start at 1000 and are not used again,
 * which lets the tests name widgets by number.
 */
#include "framework/hud/ui_hud_hub.h"

#include <gmock/gmock.h>

#include "framework/ui/ui_manager.h"
#include "tests/support/ui_scene.h"

namespace Mirel::Framework {
namespace {

using testing::ElementsAre;

// Passed to CreateHud as the widget's data. A hook left empty is skipped.
struct Behaviour {
    Callback<UIHudBase&> onInit, onUpdate;
};

// The base class is the parameter, so the same widget can be made for either space. Members of a
// dependent base are found only through `this->`.
template <class Base>
struct Marker final : Base {
    Marker() {
        this->SetAssetPath("Common/UILabel");
        this->SetLayerOrder(100);
    }
    void OnInit() override { Run(&Behaviour::onInit); }
    void OnUpdate() override { Run(&Behaviour::onUpdate); }

    // `hook` points to a member, so one function serves both callbacks. The pointer form of
    // any_cast gives null for data of another type, and a widget created without a Behaviour then
    // does nothing.
    void Run(Callback<UIHudBase&> Behaviour::* hook) {
        const auto* behaviour = std::any_cast<Behaviour>(&this->IUIHudData());
        if (behaviour && behaviour->*hook) (behaviour->*hook)(*this);
    }
};
using ScreenMarker = Marker<UIHud2DBase>;
using WorldMarker = Marker<UIHud3DBase>;

struct UIHudHubTest : testing::Test {
    UIHudHubTest() { Testing::OpenUiScene(app); }
    static UIHudHub& Hub() { return UIHudHub::Instance(); }

    Testing::TestApp app;
};

TEST_F(UIHudHubTest, WidgetsLieOnTheLayersOfTheirSpaceAndKeepTheirIds) {
    const auto flat = Hub().CreateHud<ScreenMarker>();
    EXPECT_EQ(flat->ParentRect(), UIManager::Instance().LayerTransform(100).As<RectTransform>());
    EXPECT_EQ(Hub().GetHud<ScreenMarker>(1000), flat);
    // The id exists, but a widget of the wrong type is answered with null and not cast.
    EXPECT_EQ(Hub().GetHud<WorldMarker>(1000), nullptr);
    flat->Release();
    app.Step();
    EXPECT_FALSE(Hub().IsExist(1000));
    EXPECT_FALSE(flat->GetTransform());
    EXPECT_FALSE(flat->IsActiveSelf());

    const auto deep = Hub().CreateHud<WorldMarker>();
    EXPECT_EQ(deep->InstanceId(), 1001);
    EXPECT_EQ(deep->GetTransform()->Path(), "UIRootHud3D/UICanvas_100/UILabel");
    const auto camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    Hub().SetCamera(camera);
    // Layer 100 was there before the camera was set and layer 5 is first asked for afterwards;
    // both must end up with it.
    for (const int order : {100, 5}) {
        EXPECT_EQ(Hub().LayerTransform(UIHudSpaceType::Hud3D, order)->Owner()->GetComponent<Canvas>()->GetCamera(),
                  camera);
    }
}

// Updates run from the newest widget to the oldest. 1004 has had its turn when 1003 destroys four
// widgets, itself included; 1002 and 1000 must then be passed over, so the first frame gives 1004,
// 1003, 1001 and the second only 1001.
TEST_F(UIHudHubTest, AWidgetMayDestroyItselfAndOthersDuringTheUpdate) {
    std::vector<int> updated;
    const Behaviour meddler{.onUpdate = [&](UIHudBase& hud) {
        updated.push_back(hud.InstanceId());
        if (hud.InstanceId() != 1003) return;
        for (const int id : {1004, 1003, 1002, 1000}) Hub().DestroyHud(id);
    }};
    for (int i = 0; i < 5; ++i) Hub().CreateHud<ScreenMarker>(meddler);
    app.StepFrames(2);
    EXPECT_THAT(updated, ElementsAre(1004, 1003, 1001, 1001));
    EXPECT_EQ(UIManager::Instance().LayerTransform(100)->ChildCount(), 1);
}

// CreateHud still returns the widget, although it was released before the hub could list it; its
// view must be destroyed all the same.
TEST_F(UIHudHubTest, AWidgetThatReleasesItselfInOnInitIsNeverListedOrUpdated) {
    const auto hud = Hub().CreateHud<ScreenMarker>(
        Behaviour{.onInit = [](UIHudBase& self) { self.Release(); }, .onUpdate = [](UIHudBase&) { ADD_FAILURE(); }});
    app.Step();
    EXPECT_TRUE(Hub().Iterate().empty());
    EXPECT_FALSE(hud->GetTransform());
}

}  // namespace
}  // namespace Mirel::Framework
