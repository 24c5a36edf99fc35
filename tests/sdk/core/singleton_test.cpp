#include "sdk/core/singleton.h"

#include <gtest/gtest.h>

#include "sdk/core/singleton_mono.h"
#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

struct Plain : Singleton<Plain> {
    void InitFirst() override { Instance().hooks += "init "; }
    void Destroy() override { hooks += "destroy "; }
    std::string hooks;
};

struct Placed : SingletonMono<Placed> {
    void InitFirst() override { ++Instance().inits; }
    int inits = 0;
};

TEST(SingletonTest, IsMadeOnceUntilItIsCleared) {
    const Mirel::Testing::TestApp app;
    EXPECT_FALSE(Plain::HaveInstance());
    const Plain& first = Plain::Instance();
    EXPECT_EQ(&Plain::Instance(), &first);
    Plain::ClearInstance();
    EXPECT_EQ(Plain::Instance().hooks, "init ");
    EXPECT_EQ(first.hooks, "init destroy ");
}

TEST(SingletonTest, AComponentInTheSceneIsPreferredToANewOne) {
    const Mirel::Testing::TestApp app;
    const auto placed = SceneObject::Create("Authored")->AddComponent<Placed>();
    EXPECT_FALSE(Placed::HaveInstance());
    EXPECT_EQ(&Placed::Instance(), placed.Get());
    EXPECT_EQ(placed->inits, 0);

    Placed::ClearSingleton();
    EXPECT_FALSE(Placed::HaveInstance());
    EXPECT_EQ(Placed::Instance().inits, 1);
    EXPECT_EQ(Placed::Instance().Owner()->Name(), "Placed");
    EXPECT_TRUE(Placed::Instance().Owner()->IsKeptAcrossScenes());
}

}  // namespace
}  // namespace MirelSDK
