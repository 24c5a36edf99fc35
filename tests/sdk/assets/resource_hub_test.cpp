/*
 * Follows the references that ResourceHub takes on content: who owns them, when they are given
 * back and when an asset is unloaded. Instances own their own reference, other assets can be tied
 * to an owner object, and texts keep none. A notice from a destroyed owner returns its references
 * at once, while AutoRecycleUpdate sweeps up what that notice missed. Further tests cover missing
 * or unusable content, asynchronous loads, scene changes and the pools built on top.
 */
#include "sdk/assets/resource_hub.h"

#include <gmock/gmock.h>

#include "platform/content/component_registry.h"
#include "platform/engine/fields.h"
#include "sdk/assets/resource_pool.h"
#include "sdk/assets/utils_config.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string Lamp = "Assets/Props/Lamp.template";
const std::string Soup = "Assets/Food/soup.recipe";
const std::string Notes = "Assets/Food/notes.json";
const std::string Missing = "Assets/Props/Missing.template";

// Decode ignores the contents and makes a new object each time, so equal pointers prove that an
// asset was shared and not decoded again.
struct Recipe final : Asset {
    static constexpr std::string_view Extensions[] = {".recipe"};
    static std::shared_ptr<Recipe> Decode(AssetFile) { return std::make_shared<Recipe>(); }
};

// Lets a template refer to an asset through a component field, which then shares ownership of it.
struct Cook final : Component {
    void DescribeFields(Fields& fields) override { fields("recipe", recipe); }
    std::shared_ptr<Recipe> recipe;
};

// Destroys its object during creation, so the loader is left with an instance that is already
// gone.
struct Mayfly final : Component {
    void OnCreate() override { Owner()->DestroyNow(); }
};

int References(std::string_view path) { return ContentAssets::Current().ReferenceCount(path); }
size_t Objects() { return Engine::Current().GetScene().ObjectCount(); }

struct ResourceHubTest : testing::Test {
    ResourceHubTest() {
        // The component types are registered before any template that names them is loaded.
        ComponentRegistry::Current().Add<Cook, Mayfly>();
        app.InstallContent({{Lamp, R"({"children": [{"name": "Bulb"}]})"}, {Soup, "salt"}, {Notes, "[3, 5]"}});
    }

    Mirel::Testing::TestApp app;
    Mirel::Testing::FacadeLog log;
};

TEST_F(ResourceHubTest, EachInstanceOwnsItsReferenceUntilItIsDestroyed) {
    // An instance owns its own reference, so the owner passed along with it has no effect:
    // destroying it leaves the count at 2.
    const auto ignoredOwner = SceneObject::Create("Owner");
    const auto first = ResourceHub::LoadGameObject(Lamp);
    const auto second = ResourceHub::LoadAsset<SceneObject>(Lamp, ignoredOwner);
    EXPECT_TRUE(second->GetTransform()->Find("Bulb"));
    ignoredOwner->DestroyNow();
    EXPECT_EQ(References(Lamp), 2);

    first->DestroyNow();
    // The reference of the first instance has already been returned; the sweep must not return it
    // a second time and take the count to 0.
    ResourceHub::AutoRecycleUpdate(5);
    EXPECT_EQ(References(Lamp), 1);
    second->DestroyNow();
    EXPECT_EQ(References(Lamp), 0);
    EXPECT_EQ(Objects(), 0u);

    app.InstallContent({{"Assets/Mayfly.template", R"({"components": {"Mayfly": {}}})"}});
    // The instance dies before it can be given an owner, so the load answers null, returns the
    // reference and logs an error.
    EXPECT_FALSE(ResourceHub::LoadGameObject("Assets/Mayfly.template"));
    EXPECT_EQ(References("Assets/Mayfly.template"), 0);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("AutoRecycleLoad fail, owner not exist: Assets/Mayfly.template"));
}

TEST_F(ResourceHubTest, AnAssetIsSharedAndUnloadedWithItsLastReference) {
    const auto owner = SceneObject::Create("Owner");
    // Held weakly, so that the test itself does not keep the asset alive.
    const std::weak_ptr<Recipe> soup = ResourceHub::LoadAsset<Recipe>(Soup);
    for (int load = 0; load < 3; ++load) EXPECT_EQ(ResourceHub::LoadAsset<Recipe>(Soup, owner), soup.lock());
    ResourceHub::LoadAsset<Recipe>(Soup);
    // One load without an owner, three with one and one more without: 1 + 3 + 1 = 5. Repeated
    // loads by the same owner count separately.
    EXPECT_EQ(References(Soup), 5);

    owner->DestroyNow();
    // The three references of the owner are gone; the two without an owner stay until they are
    // unloaded by hand.
    EXPECT_EQ(References(Soup), 2);
    EXPECT_FALSE(soup.expired());
    // More than the 2 that are left. The count stops at 0, as the next load starts from 1 again.
    ResourceHub::Unload(Soup, 5);
    EXPECT_TRUE(soup.expired());
    EXPECT_TRUE(ResourceHub::LoadAsset<Recipe>(Soup));
    EXPECT_EQ(References(Soup), 1);
}

TEST_F(ResourceHubTest, TheSweepFindsOwnersThatWentWithoutNotice) {
    const auto abandon = [] {
        const auto owner = SceneObject::Create("Owner");
        ResourceHub::LoadAsset<Recipe>(Soup, owner);
        // Its notice comes first, so the reference taken by the second load is recorded too late for it.
        struct LastWish final : Component {
            void OnDestroy() override { ResourceHub::LoadAsset<Recipe>(Soup, Owner()); }
        };
        owner->AddComponent<LastWish>();
        owner->DestroyNow();
    };
    ResourceHub::AutoRecycleUpdate(0.9f);  // Does not count: there is no owner.
    abandon();
    // The sweep runs once a second has added up: 0.4 and 0.8 are too little, 1.2 triggers it and
    // leaves 0.2 for the next round.
    for (const int expected : {1, 1, 0}) {
        ResourceHub::AutoRecycleUpdate(0.4f);
        EXPECT_EQ(References(Soup), expected);
    }
    abandon();
    // 0.2 + 0.85 = 1.05, so this single update reaches the second. Had the rest been dropped, 0.85
    // would not be enough.
    ResourceHub::AutoRecycleUpdate(0.85f);  // With the 0.2 that was left over.
    EXPECT_EQ(References(Soup), 0);
}

TEST_F(ResourceHubTest, AnOwnerMayLoadWhileItIsBeingDestroyed) {
    struct LastMeal final : Component {
        void OnDestroy() override { EXPECT_TRUE(ResourceHub::LoadAsset<Recipe>(Soup, Owner())); }
    };
    // The load inside OnDestroy must succeed without an error. Its reference is returned by the
    // sweep below.
    SceneObject::Create("Owner")->AddComponent<LastMeal>()->Owner()->DestroyNow();
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    ResourceHub::AutoRecycleUpdate(1);
    EXPECT_EQ(References(Soup), 0);
}

TEST_F(ResourceHubTest, ALoadAfterAnUpdateGivesTheNewAssetWhileTheOldIsInUse) {
    const auto old = ResourceHub::LoadGameObject(Lamp);
    app.InstallContent({{Lamp, R"({"children": [{"name": "Shade"}]})"}});
    EXPECT_TRUE(ResourceHub::LoadGameObject(Lamp)->GetTransform()->Find("Shade"));
    // References are counted by path, so the instance of the old content and that of the new one
    // add up.
    EXPECT_EQ(References(Lamp), 2);
}

TEST_F(ResourceHubTest, TextsKeepNoReferenceAndStayReadable) {
    // The owner makes no difference for a text: the count is 0 right after the load, and the
    // contents stay readable through the pointer.
    const auto text = ResourceHub::LoadAsset<TextAsset>(Notes, SceneObject::Create("Owner"));
    EXPECT_EQ(References(Notes), 0);
    EXPECT_EQ(text->Contents(), "[3, 5]");
    EXPECT_THAT(UtilsConfig::LoadConfig<int>(Notes), ElementsAre(3, 5));

    app.InstallContent({{Notes, ""}, {"Assets/bad.json", "[3,"}});
    // An empty file is a text of length zero, while a missing one is nullopt. LoadConfig turns
    // both into an empty list and throws only for malformed JSON.
    EXPECT_EQ(ResourceHub::LoadText(Notes), "");
    EXPECT_EQ(ResourceHub::LoadText("Assets/none.json"), std::nullopt);
    EXPECT_TRUE(UtilsConfig::LoadConfig<int>(Notes).empty());
    EXPECT_TRUE(UtilsConfig::LoadConfig<int>("Assets/none.json").empty());
    EXPECT_THROW(UtilsConfig::LoadConfig<int>("Assets/bad.json"), DataError);
}

TEST_F(ResourceHubTest, MissingPathsAreSilentAndUnusableAssetsAreLogged) {
    EXPECT_FALSE(ResourceHub::Exists(Missing));
    EXPECT_FALSE(ResourceHub::LoadGameObject(Missing));
    EXPECT_EQ(ResourceHub::LoadSprite(Missing), ResourceHub::DefaultSprite());
    EXPECT_TRUE(app.TakeErrors().empty());

    // The file exists but is no sprite. The caller still gets the default sprite, as for a missing
    // path, but here an error is logged.
    EXPECT_EQ(ResourceHub::LoadSprite(Soup), ResourceHub::DefaultSprite());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("LoadResource fail: " + Soup));
    // The path stays referenced once after the failed sprite load, and the asset can still be
    // loaded as what it is.
    EXPECT_EQ(References(Soup), 1);
    EXPECT_TRUE(ResourceHub::LoadAsset<Recipe>(Soup));

    // The name without its extension leads back to this very template. Two errors follow, the
    // cycle first and then the failed load.
    app.InstallContent({{Lamp, R"({"from": "Assets/Props/Lamp"})"}});
    EXPECT_FALSE(ResourceHub::LoadGameObject(Lamp));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("contains itself"), "LoadResource fail: " + Lamp));
}

TEST_F(ResourceHubTest, TemplatesNameOtherContentAndBuiltInResources) {
    app.WriteResource("Kitchen.template", R"({"children": [{"name": "Stove"}]})");
    // "Kitchen" is found among the built-in resources and the recipe among the installed content,
    // both without an extension.
    app.InstallContent({{Lamp, R"({"from": "Kitchen", "components": {"Cook": {"recipe": "Assets/Food/soup"}}})"}});
    const auto kitchen = ResourceHub::LoadGameObject(Lamp);
    EXPECT_TRUE(kitchen->GetTransform()->Find("Stove"));

    const std::weak_ptr<Recipe> soup = ResourceHub::LoadAsset<Recipe>(Soup, kitchen);
    // The field and the direct load must give the same object, not two decoded copies.
    EXPECT_EQ(kitchen->GetComponent<Cook>()->recipe, soup.lock());
    // Destroy takes effect later, unlike DestroyNow, hence the frames. The recipe expires only
    // when the owner's reference and the component's field are both gone.
    kitchen->Destroy();
    app.StepFrames(2);
    EXPECT_TRUE(soup.expired());
}

TEST_F(ResourceHubTest, AsynchronousLoadsAnswerLaterUnlessThePathIsMissing) {
    Ref<SceneObject> lamp;
    // For a missing path the callback is never called, not even with null.
    ResourceHub::LoadGameObjectASync(Missing, [](const Ref<SceneObject>&) { ADD_FAILURE(); });
    // An exception from one callback is logged and must not keep the next one from running. The
    // instance it was given stays, so the count below is 2.
    ResourceHub::LoadGameObjectASync(Lamp, [](const Ref<SceneObject>&) { throw StateError("the game's own"); });
    ResourceHub::LoadGameObjectASync(Lamp, [&](const Ref<SceneObject>& loaded) { lamp = loaded; });
    EXPECT_FALSE(lamp);
    app.StepFrames(3);
    EXPECT_TRUE(lamp);
    EXPECT_EQ(References(Lamp), 2);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("the game's own")));
}

TEST_F(ResourceHubTest, AnOwnerDestroyedBeforeItsLoadArrivesKeepsNoReference) {
    const auto stays = SceneObject::Create("Stays"), leaves = SceneObject::Create("Leaves");
    std::vector<std::shared_ptr<Recipe>> arrived;
    const auto keep = [&](const std::shared_ptr<Recipe>& recipe) { arrived.push_back(recipe); };
    ResourceHub::LoadAssetASync<Recipe>(Soup, keep, stays);
    ResourceHub::LoadAssetASync<Recipe>(Soup, keep, leaves);
    // Goes while its load is still on the way. The callback is called with the recipe all the
    // same, but no reference is recorded for an owner that no longer exists.
    leaves->DestroyNow();
    app.StepFrames(3);
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_TRUE(arrived[1]);
    EXPECT_EQ(References(Soup), 1);

    stays->DestroyNow();
    EXPECT_EQ(References(Soup), 0);
}

TEST_F(ResourceHubTest, ASceneLoadReplacesAllButThePoolsAndAFailedOneChangesNothing) {
    app.InstallContent({{"Assets/Town.scene", R"({"objects": [{"name": "Well"}]})"}, {"Assets/Bad.scene", "{"}});
    const auto loose = ResourceHub::LoadGameObject(Lamp);
    // Taken from the pool and still in use when the scene changes; it has to survive, unlike the
    // loose instance.
    const auto pooled = ResourceHub::GameObjectPoolGet(Lamp)->Pop();
    std::vector<bool> results;
    std::vector<float> progress;
    const auto load = [&](std::string_view path) {
        ResourceHub::LoadSceneASync(
            path, [&](bool ok) { results.push_back(ok); }, [&](float value) { progress.push_back(value); });
        app.StepFrames(3);
    };

    // A missing scene answers false without an error, a malformed one answers false with an error.
    // Neither touches the objects already there.
    load("Assets/None.scene");
    load("Assets/Bad.scene");
    EXPECT_TRUE(loose);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Assets/Bad.scene")));
    load("Assets/Town.scene");
    EXPECT_THAT(results, ElementsAre(false, false, true));
    // Over all three loads the progress has two values, the last of them exactly 1.
    EXPECT_THAT(progress, ElementsAre(testing::Lt(1), 1));
    EXPECT_TRUE(app.GetEngine().GetScene().FindObject("Well"));
    EXPECT_FALSE(loose);
    EXPECT_TRUE(pooled);
    // The reference of the loose instance went with it; the one that is left belongs to the pool.
    EXPECT_EQ(References(Lamp), 1);
}

TEST_F(ResourceHubTest, APoolReusesItsOwnInstancesAndLeavesNothingBehind) {
    // Made before the path has a pool, so the pool created next does not count this instance as
    // its own.
    const auto foreign = ResourceHub::PrewarmGet(Lamp);
    const auto pool = ResourceHub::GameObjectPoolGet(Lamp);
    EXPECT_EQ(ResourceHub::GameObjectPoolGet(Lamp), pool);
    // One reference for the foreign instance and one that came with the pool.
    EXPECT_EQ(References(Lamp), 2);

    const auto first = ResourceHub::PrewarmGet(Lamp);
    EXPECT_EQ(first->Name(), "Lamp <temp>");
    EXPECT_TRUE(first->ActiveSelf());
    ResourceHub::PrewarmDestroy(Lamp, first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(ResourceHub::PrewarmGet(Lamp), first);

    const auto second = pool->Pop();
    pool->Push(first);
    pool->Push(second);
    // Destroyed while idle. Pop must pass over it and give the first instance.
    second->DestroyNow();
    EXPECT_EQ(pool->Pop(), first);

    // By now second is null, which gives the first log line, and foreign gives the second. The
    // first instance is still leased when the pool is destroyed, hence the 1 in the last line.
    pool->Push(second);
    ResourceHub::PrewarmDestroy(Lamp, foreign);
    ResourceHub::GameObjectPoolDestroy(Lamp);
    app.Step();
    EXPECT_TRUE(foreign->ActiveSelf());
    EXPECT_THAT(log.Lines(), ElementsAre("Attempted to release null resource", "Resource not leased from this pool",
                                         "SceneObjectPool Dispose", "Disposing pool with 1 resources still leased"));

    // The path has no pool any more, so this destroys the instance and its reference is returned.
    ResourceHub::PrewarmDestroy(Lamp, foreign);
    app.Step();
    EXPECT_EQ(Objects(), 0u);
    EXPECT_EQ(References(Lamp), 0);
    // A pool can be had even for a missing path; it is Pop that answers null.
    EXPECT_FALSE(ResourceHub::GameObjectPoolGet(Missing)->Pop());
}

TEST_F(ResourceHubTest, APoolOfAssetsGivesItsReferencesBackOnRelease) {
    ResourcePool<Recipe> pool(Soup);
    pool.Init(2);
    // Takes one of the two that Init made, so the count stays at 2. Release returns both
    // references, including that of the item still out.
    EXPECT_TRUE(pool.Pop());
    EXPECT_EQ(References(Soup), 2);
    pool.Release();
    app.Step();
    EXPECT_EQ(References(Soup), 0);
}

}  // namespace
}  // namespace MirelSDK
