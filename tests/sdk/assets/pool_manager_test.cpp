/*
 * Exercises the two kinds of pool behind PoolManager: class pools, found by the type's name, and
 * object pools, found by a template path. Both share one set of names. Items go out through a
 * spawn call and come back through the matching unspawn call, and the tests check what is kept,
 * released, destroyed or refused on the way. Scene objects may be destroyed later than the call
 * that asks for it, so a step precedes the checks on them.
 */
#include "sdk/assets/pool_manager.h"

#include <gmock/gmock.h>

#include "platform/engine/scene.h"
#include "tests/support/facade_log.h"
#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

const std::string Lamp = "Assets/Lamp.template";

// Records its callbacks in order, so one string shows which were called and when.
struct Bullet final : IReUse {
    void Spawn() override { story += "spawned "; }
    void UnSpawn() override { story += "returned "; }
    void ReUseOverflowRelease() override { story += "released "; }

    std::string story;
};

struct PoolManagerTest : testing::Test {
    Mirel::Testing::TestApp app;
    // Initialised after app, because members are built in the order of their declaration.
    PoolManager& pools = PoolManager::Instance();
};

TEST_F(PoolManagerTest, AClassPoolKeepsUpToItsCapacityAndEachItemOnce) {
    pools.CreateClassPool<Bullet>(2);
    // Creating the pool again changes nothing: the capacity stays 2, as the release of c shows.
    pools.CreateClassPool<Bullet>(50);
    const auto a = pools.SpawnClass<Bullet>(), b = pools.SpawnClass<Bullet>(), c = pools.SpawnClass<Bullet>();
    // With room for two, a and b are kept. The second return of a calls UnSpawn again but does not
    // store it twice, and c overflows and is released.
    for (const auto& bullet : {a, b, a, c}) pools.UnSpawnClass(bullet);

    // The item returned first comes out first. A newly made item gets no Spawn call, which is why
    // the story of b has no "spawned".
    EXPECT_EQ(pools.SpawnClass<Bullet>(), a);
    pools.ReleaseClassPool<Bullet>();
    EXPECT_EQ(a->story, "returned returned spawned ");
    EXPECT_EQ(b->story, "returned released ");
    EXPECT_EQ(c->story, "returned released ");
    EXPECT_FALSE(pools.GetPool("Bullet"));
}

TEST_F(PoolManagerTest, AnObjectPoolDestroysWhatItWillNotKeepAndReplacesWhatWasDestroyed) {
    app.InstallContent({{Lamp, "{}"}});
    pools.CreateObjectPool(Lamp, 1);
    const auto kept = pools.SpawnObject<SceneObject>(Lamp), surplus = pools.SpawnObject<SceneObject>(Lamp);
    // The capacity is 1: kept fills it, its second return takes no further place, and surplus is
    // destroyed.
    for (const auto& lamp : {kept, kept, surplus}) pools.UnSpawnObject(Lamp, lamp);
    app.Step();
    EXPECT_FALSE(surplus);
    ASSERT_TRUE(kept);
    EXPECT_EQ(pools.SpawnObject<SceneObject>(Lamp), kept);

    pools.UnSpawnObject(Lamp, kept);
    // Destroyed while idle in the pool, which must notice this and make a new instance instead of
    // handing out a dead one.
    kept->DestroyNow();
    const auto fresh = pools.SpawnObject<SceneObject>(Lamp);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(pools.SpawnObject<Transform>(Lamp));

    pools.UnSpawnObject(Lamp, fresh);
    pools.ObjectPoolRelease(Lamp);
    pools.UnSpawnObject(Lamp, pools.SpawnObject<SceneObject>(Lamp));
    pools.Release();
    app.Step();
    EXPECT_EQ(app.GetEngine().GetScene().ObjectCount(), 0u);
    EXPECT_FALSE(pools.GetPool(Lamp));
}

TEST_F(PoolManagerTest, AnIdleInstanceOfAnotherTypeStaysInThePool) {
    app.InstallContent({{Lamp, "{}"}});
    pools.CreateObjectPool(Lamp, 1);
    const auto lamp = pools.SpawnObject<SceneObject>(Lamp);
    pools.UnSpawnObject(Lamp, lamp);
    // The template yields a SceneObject, so asking for a Transform gives null. The idle lamp must
    // not be lost by that.
    EXPECT_FALSE(pools.SpawnObject<Transform>(Lamp));
    EXPECT_EQ(pools.SpawnObject<SceneObject>(Lamp), lamp);

    pools.UnSpawnObject(Lamp, lamp);
    // Asked again while the lamp is idle. After the release the scene must be empty, so the
    // mistaken request may not leave an instance behind.
    pools.SpawnObject<Transform>(Lamp);
    pools.Release();
    app.Step();
    EXPECT_EQ(app.GetEngine().GetScene().ObjectCount(), 0u);
}

TEST_F(PoolManagerTest, APoolOfTheWrongKindCountsAsMissingButHoldsItsName) {
    const Mirel::Testing::FacadeLog log;
    // Takes the name that the class pool of Bullet would use, but with the other kind of pool.
    // Spawn and unspawn treat it as missing and log, whereas AddPool throws because the name is
    // taken.
    pools.CreateObjectPool("Bullet", 1);
    EXPECT_FALSE(pools.SpawnClass<Bullet>());
    pools.UnSpawnClass(std::make_shared<Bullet>());
    EXPECT_THROW(pools.AddPool(pools.GetPool("Bullet")), ArgumentError);

    // The name is free again after this, so the same mix-up can be tried the other way round.
    pools.RemovePool("Bullet");
    pools.CreateClassPool<Bullet>(1);
    EXPECT_FALSE(pools.SpawnObject<SceneObject>("Bullet"));
    pools.UnSpawnObject("Bullet", SceneObject::Create("Bullet"));
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre("SpawnClass fail pool is null:Bullet", "UnSpawnClass fail pool is null:Bullet",
                                     "SpawnObject fail pool is null:Bullet", "UnSpawnObject fail pool is null:Bullet"));
}

}  // namespace
}  // namespace MirelSDK
