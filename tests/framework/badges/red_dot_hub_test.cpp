/*
 * Counts are set at dotted paths, and a badge bound to a path shows the sum of its own node and
 * all nodes below it, or nothing when that sum is zero. The tests set counts through the hub and
 * read the label text back from badges instantiated from a small template. Setting a count reaches
 * the labels at once, so no step is needed between Set and the check.
 */
#include "framework/badges/red_dot_hub.h"

#include <gtest/gtest.h>

#include "framework/badges/red_notify.h"
#include "platform/base/format.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/object_template.h"
#include "tests/support/test_app.h"

namespace Mirel::Framework {
namespace {

struct RedDotHubTest : testing::Test {
    // The path is assigned between Instantiate and the step, so that the badge already has it when
    // its first frame runs.
    Ref<RedNotify> Badge(std::string path) {
        app.WriteResource("Badge.template", R"({
            "components": {"RedNotify": {"txtCount": "Root/Count"}},
            "children": [{"name": "Root", "children": [{"name": "Count", "from": "Common/UILabel"}]}]})");
        const auto badge =
            BuiltInResources::Current().Require<ObjectTemplate>("Badge")->Instantiate()->GetComponent<RedNotify>();
        badge->path = std::move(path);
        app.Step();
        return badge;
    }

    static std::string Shown(const Ref<RedNotify>& badge) {
        return badge->txtCount->IsActiveAndEnabled() ? badge->txtCount->GetText() : "hidden";
    }

    Testing::TestApp app;
    // Declared after the app because members are initialised in this order: the hub is looked up
    // only once the app exists.
    RedDotHub& hub = RedDotHub::Instance();
};

// The count 2 is set before any badge exists, and the badges still pick it up. Destroying one
// badge must not cut off its twin on the same path.
TEST_F(RedDotHubTest, ABadgeShowsTheTotalAtAndBelowItsPath) {
    hub.Set("a.b", 2);
    const auto all = Badge("a"), one = Badge("a.b"), twin = Badge("a.b"), other = Badge("z");
    hub.Set("a.c", 3);
    EXPECT_EQ(Shown(all), "5");
    EXPECT_EQ(Shown(one), "2");
    EXPECT_EQ(Shown(other), "hidden");

    one->Owner()->DestroyNow();
    hub.Set("a.b", 0);
    EXPECT_EQ(Shown(all), "3");
    EXPECT_EQ(Shown(twin), "hidden");

    hub.Set("a.b", std::numeric_limits<int>::max());
    // The sibling "a.c" still holds 3, so the plain sum would overflow; it stops at the largest
    // int instead.
    EXPECT_EQ(Shown(all), "2147483647");
}

// Removing a path twice, or one that was never set, does nothing. The ancestor keeps the removed
// 2, so a new 3 beside it makes 5.
TEST_F(RedDotHubTest, ARemovedPathLosesItsBadgesAndStillCountsInItsAncestors) {
    const auto all = Badge("a"), one = Badge("a.b");
    hub.Set("a.b", 2);
    for (const char* path : {"a.b", "a.b", "a.unknown", ""}) hub.Remove(path);
    EXPECT_EQ(hub.GetNode("a.b"), nullptr);
    hub.Set("a.c", 3);
    EXPECT_EQ(Shown(all), "5");

    hub.Set("a.b", 4);
    // The new 4 replaces the old 2 in the ancestor's sum: 4 + 3 = 7, not 9. The old badge stays at
    // 2, since the node made anew does not know it.
    EXPECT_EQ(Shown(all), "7");
    EXPECT_EQ(Shown(one), "2");
}

// A hundred thousand segments would exhaust the stack if nodes were walked by one nested call per
// level. The last node both has a count of its own and a child, and the top adds up 4 + 3.
TEST_F(RedDotHubTest, APathOfAnyDepthCountsInItsAncestors) {
    std::string deep = "a";
    for (int segment = 1; segment < 100'000; ++segment) deep += ".a";
    const auto top = Badge("a");
    hub.Set(deep, 4);
    hub.Set(deep + ".b", 3);
    EXPECT_EQ(Shown(top), "7");
}

}  // namespace
}  // namespace Mirel::Framework
