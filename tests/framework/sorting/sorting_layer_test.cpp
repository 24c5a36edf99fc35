#include "framework/sorting/sorting_layer_group.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_app.h"
#include "tests/support/test_media.h"

namespace Mirel::Framework {
namespace {

using namespace Testing;

struct DepthSorting : testing::Test {
    static Ref<SortingLayerRuntime> At(const std::string& name, float height) {
        const auto object = SceneObject::Create(name);
        object->GetTransform()->SetPosition({0, height, 0});
        object->AddComponent<Renderer>();
        return object->AddComponent<SortingLayerRuntime>();
    }

    static int Order(const Ref<Component>& on, std::string_view path = "") {
        return on->GetTransform()->Find(path)->Owner()->GetComponent<Renderer>()->sortingOrder;
    }

    TestApp app;
    FacadeLog log;
};

TEST_F(DepthSorting, TheOrderFollowsTheHeightAndIsClamped) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const std::pair<float, int> cases[] = {{0, 2000},           {10, 1800},     {-10, 2200},    {100.09f, -1},
                                           {1700, -32000},      {1800, -32768}, {-1e9f, 32767}, {Infinity, -32768},
                                           {-Infinity, -32768}, {NAN, 0}};
    for (const auto& [height, order] : cases) EXPECT_EQ(At("Tree", height)->CalculateLayer(), order) << height;
}

TEST_F(DepthSorting, DrivesTheRenderersBelowItThatAreNotSpokenFor) {
    const auto root =
        Spawn(R"({"components": {"SortingLayerRuntime": {"_initLayer": 2, "_floorOffset": 1}}, "children": [
        {"name": "Hidden", "active": false, "components": {"Renderer": {}}},
        {"name": "Ignored", "components": {"Renderer": {"sortingOrder": 7}, "SortingLayerIgnore": {}}},
        {"name": "Fixed", "components": {"Renderer": {}, "SortingLayerRuntime": {"SortingOrder": 500}}},
        {"name": "Late"}]})")
            ->GetComponent<SortingLayerRuntime>();
    app.Step();
    EXPECT_EQ(Order(root, "Hidden"), 3980);

    root->GetTransform()->Find("Late")->Owner()->AddComponent<Renderer>();
    root->CalculatePosition(true);
    EXPECT_EQ(Order(root, "Late"), 3980);
    EXPECT_EQ(Order(root, "Ignored"), 7);
    EXPECT_EQ(Order(root, "Fixed"), 500);
}

TEST_F(DepthSorting, ALinkedGroupTakesTheOrderOfItsTopUntilItIsBrokenUp) {
    const auto hero = At("Hero", 0), sword = At("Sword", 10), gem = At("Gem", 20);
    gem->SetParent(sword);
    sword->SetParent(hero);
    gem->SetParent(hero);
    hero->SetParent(gem);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"set parent repeated, old:Sword, new:Hero",
                                                     "set parent would make a cycle, child:Hero, parent:Gem"}));
    app.Step();
    EXPECT_EQ(Order(gem), 2000);

    hero->Owner()->DestroyNow();
    EXPECT_EQ(Order(gem), 1800);
    gem->SortingOrder = 5;
    gem->RemoveFromParent();
    gem->UpdatePosition();
    sword->UpdatePosition();
    EXPECT_EQ(Order(gem), 1600);
}

TEST_F(DepthSorting, AuthoredLinksAreJoinedAndAnAuthoredCycleIsCut) {
    const auto root = Spawn(R"({"children": [
        {"name": "A", "components": {"Renderer": {}, "SortingLayerRuntime": {"_parent": "../B"}}},
        {"name": "B", "components": {"SortingLayerRuntime": {"_parent": "../A", "SortingOrder": 9}}}]})");
    app.Step();
    EXPECT_EQ(Order(root->GetTransform(), "A"), 9);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(DepthSorting, AGroupOpensClosesAndRemovesItsDescendants) {
    const auto group = Spawn(R"({"components": {"SortingLayerGroup": {"initLayer": 3}}, "children": [
        {"name": "A", "children": [{"name": "B", "components": {"Renderer": {}}}]}]})")
                           ->GetComponent<SortingLayerGroup>();
    const auto orderAt = [&](float height) {
        group->GetTransform()->SetPosition({0, height, 0});
        app.Step();
        return Order(group, "A/B");
    };
    group->AllChildOpen();
    EXPECT_EQ(orderAt(0), 6000);
    EXPECT_EQ(orderAt(1), 5980);
    group->AllChildClose();
    EXPECT_EQ(orderAt(2), 5980);
    group->AllChildOpen();
    EXPECT_EQ(orderAt(2), 5960);
    EXPECT_EQ(group->Owner()->GetComponentsInChildren<SortingLayerRuntime>().size(), 2u);
    group->AllChildRemove();
    EXPECT_TRUE(group->Owner()->GetComponentsInChildren<SortingLayerRuntime>().empty());
}

}  // namespace
}  // namespace Mirel::Framework
