/*
 * Runs the scene graph helpers over one small tree: searching, layers, reparenting, destroying,
 * surviving a scene load, and component and map shorthands. The tree holds two objects named Gem
 * with the same tag at different depths, which is what makes search order visible. Destruction
 * takes effect at the next step of the app, so object counts are read after app.Step().
 */
#include "sdk/scene/transform_utils.h"

#include "platform/engine/camera.h"
#include "sdk/scene/utils_extension.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_app.h"
#include "tests/support/test_media.h"

namespace MirelSDK {
namespace {

using namespace Mirel::Testing;

struct SceneGraph : testing::Test {
    TestApp app;
    // Declared after app because members are built in order and Spawn needs the running app.
    Ref<Transform> root = Spawn(R"({"name": "Root", "children": [
        {"name": "A", "children": [{"name": "Deep", "children": [{"name": "Gem", "tag": "Loot"}]}]},
        {"name": "B", "components": {"Transform": {"localPosition": [10, 0, 0], "localScale": [2, 2, 2]}},
         "children": [{"name": "Gem", "tag": "Loot", "components": {"Camera": {}}}]}]})")
                              ->GetTransform();
};

TEST_F(SceneGraph, SearchesTakeNearerLevelsFirst) {
    // B/Gem is two levels down and A/Deep/Gem three, so a depth-first search through A would
    // return the wrong one.
    EXPECT_EQ(TransformUtils::FindChild(root, "Gem")->Path(), "Root/B/Gem");
    EXPECT_EQ(TransformUtils::FindChild(root, "Deep/Gem")->Path(), "Root/A/Deep/Gem");
    EXPECT_EQ(TransformUtils::GetChildByTag(root, "Loot")->Path(), "Root/B/Gem");
    EXPECT_TRUE(TransformUtils::Find<Camera>(root->Owner(), "B/Gem"));
    // Find follows the path from the given object itself, unlike FindChild, and Root has no direct
    // child called Gem.
    EXPECT_FALSE(TransformUtils::Find<Camera>(root, "Gem"));
    EXPECT_FALSE(TransformUtils::FindChild({}, "Gem"));
    EXPECT_THROW(TransformUtils::GetChildByTag({}, "Loot"), NullError);

    TransformUtils::ChangeLayer(root->Find("A")->Owner(), "UI", true);
    TransformUtils::ChangeLayer(root->Find("B")->Owner(), "UI", false);
    EXPECT_EQ(root->Find("A/Deep/Gem")->Owner()->Layer(), LayerIndex("UI"));
    EXPECT_EQ(root->Find("B/Gem")->Owner()->Layer(), 0);
}

TEST_F(SceneGraph, ReparentingResetsUnlessToldOtherwise) {
    const auto a = root->Find("A"), b = root->Find("B");
    TransformUtils::SetParent(a, b, false, true);
    // A stays at world x = 0 under a parent at 10 with scale 2, so its local x is (0 - 10) / 2 =
    // -5.
    EXPECT_TRUE(IsNear(a->LocalPosition(), {-5, 0, 0}));
    TransformUtils::SetParent(a, {});
    // A null parent leaves the child where it was instead of moving it to the top level.
    EXPECT_EQ(a->Parent(), b);
    TransformUtils::SetParent(a->Owner(), root);
    EXPECT_TRUE(IsNear(a->LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(IsNear(a->LocalScale(), {1, 1, 1}));

    const FacadeLog log;
    TransformUtils::SetParent(Ref<SceneObject>(), root);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"SetParent child is null:"});
}

TEST_F(SceneGraph, DestroyingIsDeferredButChildrenAreDetachedAtOnce) {
    const auto a = root->Find("A"), gem = root->Find("B/Gem");
    TransformUtils::DestroyChild(root, "Gem");
    TransformUtils::DestroyAllChildImmediate(a);
    // The Gem under B is already marked for destruction, yet its reference stays valid until the
    // step.
    EXPECT_TRUE(gem);
    app.Step();
    // Root, A and B remain; both Gems and Deep are gone.
    EXPECT_EQ(app.GetEngine().GetScene().ObjectCount(), 3u);

    TransformUtils::DestroyAllChild(root);
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_TRUE(a);
    app.Step();
    EXPECT_EQ(app.GetEngine().GetScene().ObjectCount(), 1u);
    // The object behind this reference is gone by now, and both calls must accept that without
    // throwing.
    TransformUtils::Destroy(a);
    TransformUtils::SetActive(a, true);
}

TEST_F(SceneGraph, AMarkedObjectSurvivesASceneLoad) {
    const auto other = SceneObject::Create("Other");
    TransformUtils::DontDestroyOnLoad(root);
    app.GetEngine().GetScene().Load(Scene(Scene::Kind::Dormant));
    EXPECT_TRUE(root);
    EXPECT_FALSE(other);
}

TEST_F(SceneGraph, ShorthandsCopeWithWhatIsMissing) {
    const auto camera = UtilsExtension::GetOrCreateComponent<Camera>(root);
    EXPECT_EQ(UtilsExtension::GetOrAddComponent<Camera>(root->Owner()), camera);
    EXPECT_FALSE(UtilsExtension::GetOrAddComponent<Camera>({}));

    const std::map<int, int> prices{{1, 10}}, *none = nullptr;
    EXPECT_EQ(UtilsExtension::GetDefault(prices, 1, 5), 10);
    EXPECT_EQ(UtilsExtension::GetDefault(&prices, 2, 5), 5);
    // A null map counts as one without the key, so the default 5 comes back.
    EXPECT_EQ(UtilsExtension::GetDefault(none, 1, 5), 5);
    EXPECT_TRUE(UtilsExtension::IsContains(UtilsExtension::ToListEnumerable(std::views::values(prices)), 10));
}

}  // namespace
}  // namespace MirelSDK
