/*
 * Pins down which writes to saved fields, lists and dictionaries count as changes, and which of
 * them also ask for an early save. Each check runs a small lambda through After or Counted, which
 * reset the shared ProfileChanges, run the lambda and read the counters back. The later tests
 * cover the containers themselves: key order, the lifetime of what an index returns, writes that
 * must not compile, and loops over a container that is being rearranged.
 */
#include <limits>

#include <gtest/gtest.h>

#include "sdk/records/level_data.h"
#include "sdk/records/profile_common.h"
#include "tests/support/test_app.h"

namespace MirelSDK::Profile {
namespace {

struct ChangeCounting : testing::Test {
    // Resets the shared counters before the change, so set-up done earlier in a test is not
    // counted. The result is a copy, which a later call cannot alter.
    static ProfileChanges After(const Action& change) {
        ProfileChanges::Current() = {};
        change();
        return ProfileChanges::Current();
    }
    static int Counted(const Action& change) { return static_cast<int>(After(change).localVersion); }

    Mirel::Testing::TestApp app;
};

TEST_F(ChangeCounting, FieldsCompareValuesByContentAndRecordsByIdentity) {
    AreaData area;
    EXPECT_EQ(Counted([&] { area.state = 0; }), 0);
    // The sum returns the field itself, so the decrement is a second counted write. The state ends
    // at 0, where it began, yet the count is 2: writes are counted, not the net difference.
    EXPECT_EQ(Counted([&] { --(area.state += 1); }), 2);
    // A text that was never set differs from one that was, so the first write counts and its
    // repeat does not.
    EXPECT_EQ(Counted([&] { area.areaId = ""; }), 1);
    EXPECT_EQ(Counted([&] { area.areaId = ""; }), 0);
    EXPECT_EQ(Counted([&] { area.pointList = area.pointList.Get(); }), 0);
    // Both lists are empty, but the new one is another object, and records and containers are
    // compared by pointer.
    EXPECT_EQ(Counted([&] { area.pointList = std::make_shared<ProfileList<TilePoint>>(); }), 1);
    // Assignment runs from right to left: the temporary's state goes from 0 to 4, then area's
    // does, which makes two changes.
    EXPECT_EQ(Counted([&] { area.state = AreaData().state = 4; }), 2);

    Position3 position;
    position.x = std::numeric_limits<float>::quiet_NaN();
    // NaN is not equal to itself, so even writing the same value back counts.
    EXPECT_EQ(Counted([&] { position.x = position.x.Get(); }), 1);
}

TEST_F(ChangeCounting, OnlyWhatMustNotBeLostJumpsTheTimers) {
    ProfileCommon common;
    EXPECT_FALSE(After([&] { common.InstalledAt = 1; }).syncForce);
    EXPECT_FALSE(After([&] { common.AdWatchedCountTotal->Set("Rewarded", 1); }).syncForce);
    // Unlike pointList above, this field does not count being given another container.
    EXPECT_EQ(Counted([&] { common.AdWatchedCountTotal = std::make_shared<ProfileDict<std::string, int32_t>>(); }), 0);

    const auto savedSoon = [](auto& id) { return After([&] { id = "id"; }).syncForce; };
    EXPECT_TRUE(savedSoon(common.DeviceId));
    EXPECT_TRUE(savedSoon(common.FacebookId));
    EXPECT_TRUE(savedSoon(common.AdjustId));
    EXPECT_TRUE(savedSoon(common.AppsFlyerId));

    // Revenue forces the local save but not the remote one; a change to Extensions forces both.
    const ProfileChanges paid = After([&] { common.RevenueUSDCents = 99; });
    EXPECT_TRUE(paid.syncForce && !paid.syncForceRemote);
    // The key does not exist, yet the call still raises both flags: a removal is reported whether
    // or not it finds something.
    const ProfileChanges extended = After([&] { common.Extensions.Remove("absent"); });
    EXPECT_TRUE(extended.syncForce && extended.syncForceRemote);
}

TEST_F(ChangeCounting, ASignedCountStopsAtItsLimits) {
    using Limits = std::numeric_limits<int32_t>;
    // One below the maximum, so adding 100 would overflow; the count stops at 2147483647 instead,
    // and subtracting -1 leaves it there.
    Saved<int32_t> count(Limits::max() - 1);
    EXPECT_EQ(count += 100, Limits::max());
    EXPECT_EQ(count -= -1, Limits::max());
    count = -2;
    EXPECT_EQ(count += Limits::min(), Limits::min());
    EXPECT_EQ(--count, Limits::min());
    // Has to be computed as a real subtraction: the minimum has no positive counterpart in 32
    // bits, so negating it first would overflow or clamp to a wrong result.
    EXPECT_EQ(count -= Limits::min(), 0);
}

TEST_F(ChangeCounting, ListOperations) {
    using List = ProfileList<int>;
    // Each row starts from {3, 1, 2}. Most calls count once even if they alter nothing, such as
    // adding an empty range or removing an absent item, while Set with an equal value counts zero.
    // Calls that throw count zero too, except RemoveAll(nullptr), which has counted by the time it
    // throws. RemoveRange(3, 0) is valid because it starts at the end and takes nothing;
    // RemoveRange(2, 2) would run past it. InsertRange has to cope with the list being its own
    // source.
    const struct {
        Callback<List&> operation;
        std::vector<int> result;
        int count;
    } cases[] = {
        {[](List& list) { list.Add(4); }, {3, 1, 2, 4}, 1},
        {[](List& list) { list.AddRange({}); }, {3, 1, 2}, 1},
        {[](List& list) { list.InsertRange(1, list); }, {3, 3, 1, 2, 1, 2}, 1},
        {[](List& list) { list.Set(0, 3); }, {3, 1, 2}, 0},
        {[](List& list) { list.Set(0, 4); }, {4, 1, 2}, 1},
        {[](List& list) { EXPECT_TRUE(list.Remove(1)); }, {3, 2}, 1},
        {[](List& list) { EXPECT_FALSE(list.Remove(9)); }, {3, 1, 2}, 1},
        {[](List& list) { EXPECT_EQ(list.RemoveAll([](int item) { return item > 1; }), 2); }, {1}, 1},
        {[](List& list) { list.RemoveRange(3, 0); }, {3, 1, 2}, 1},
        {[](List& list) { list.Reverse(); }, {2, 1, 3}, 1},
        {[](List& list) { list.Sort([](int a, int b) { return a - b; }); }, {1, 2, 3}, 1},
        {[](List& list) { list.Clear(), list.Clear(); }, {}, 2},
        {[](List& list) { EXPECT_THROW(list.Set(3, 0), RangeError); }, {3, 1, 2}, 0},
        {[](List& list) { EXPECT_THROW(list.Insert(-1, 0), RangeError); }, {3, 1, 2}, 0},
        {[](List& list) { EXPECT_THROW(list.RemoveRange(2, 2), RangeError); }, {3, 1, 2}, 0},
        {[](List& list) { EXPECT_THROW(list.Sort(nullptr), NullError); }, {3, 1, 2}, 0},
        {[](List& list) { EXPECT_THROW(list.RemoveAll(nullptr), NullError); }, {3, 1, 2}, 1},
    };
    for (const auto& test : cases) {
        // Prints the row's zero-based index when a check fails, since the rows have no names.
        SCOPED_TRACE(&test - cases);
        List list;
        list.AddRange({3, 1, 2});
        EXPECT_EQ(Counted([&] { test.operation(list); }), test.count);
        EXPECT_EQ(list.ConvertAll(std::identity()), test.result);
    }
}

TEST_F(ChangeCounting, ADictionaryKeepsItsOrderThroughRemovals) {
    ProfileDict<int, int> dict;
    for (const int key : {5, 4, 3, 2, 1}) dict.Add(key, key * 10);

    EXPECT_EQ(Counted([&] { dict.Set(5, 50); }), 0);
    EXPECT_EQ(Counted([&] { EXPECT_THROW(dict.Add(5, 0), ArgumentError); }), 0);
    // Removing an absent key counts, as it does for a list; the refused Add above does not.
    EXPECT_EQ(Counted([&] { EXPECT_FALSE(dict.Remove(9)); }), 1);
    dict.Remove(5);
    EXPECT_EQ(dict.Keys(), (std::vector{4, 3, 2, 1}));
    dict.Remove(3);
    dict.Remove(2);
    // Key 5 was removed, so setting it appends it at the end, while key 1 still exists and keeps
    // its place. From 4, 1 the order becomes 4, 1, 5; the gaps left by removals are not reused.
    EXPECT_EQ(Counted([&] { dict.Set(5, 0), dict.Set(1, 11); }), 2);
    EXPECT_EQ(dict.Keys(), (std::vector{4, 1, 5}));
    EXPECT_EQ(dict.Values(), (std::vector{40, 11, 0}));
    EXPECT_THROW(dict[3], ArgumentError);
}

TEST_F(ChangeCounting, WhatAnIndexHandsOutOutlivesTheGrowthOfItsContainer) {
    ProfileDict<int, std::string> dict;
    ProfileList<std::string> list;
    dict.Add(1, "first");
    list.Add("first");
    // The index returns by value, and binding the result to a const reference keeps it alive to
    // the end of the test. A reference into the container's storage could dangle after the 98
    // additions below.
    const auto& fromDict = dict[1];
    const auto& fromList = list[0];
    for (int key = 2; key < 100; ++key) {
        dict.Add(key, "later");
        list.Add("later");
    }
    EXPECT_EQ(fromDict, "first");
    EXPECT_EQ(fromList, "first");
}

// What an index or a loop hands out is a copy, so a write to it would be lost without a trace: it must not compile.
// The types are parameters, so that a write that does not compile makes a requirement false instead of an error.
template <class Common, class List, class Dict>
constexpr bool SomeWriteToACopyCompiles = requires(Common& common) { common.Extensions["coins"] = "99"; } ||    //
                                          requires(List& list) { list[0] = "south"; } ||                        //
                                          requires(Dict& dict) { dict[1] = std::make_shared<TilePoint>(); } ||  //
                                          requires(List& list) { *list.begin() = "south"; } ||                  //
                                          requires(Dict& dict) { (*dict.begin()).second = nullptr; } ||         //
                                          requires(Dict& dict) { dict.Values()[0] = nullptr; } ||               //
                                          requires(Common& common) { *common.Extensions.Values().begin() += "!"; };

// The permitted counterparts of the writes above, on the same types.
template <class Common, class List, class Dict>
constexpr bool ReadsAndStoresCompile = requires(Common& common, List& list, Dict& dict) {
    std::string(common.Extensions["coins"]);
    common.Extensions.Set("coins", "99");
    list.Set(0, list[0] + "south");
    // The pointer is a copy but the record behind it is shared, so this write does reach the
    // dictionary's record.
    dict[1]->x = 2;
    dict.Set(1, std::make_shared<TilePoint>());
};

// The alternatives are joined by "or", so a single one that compiles fails the build.
static_assert(!SomeWriteToACopyCompiles<ProfileCommon, ProfileList<std::string>, ProfileDict<int, TilePoint>>);
// Shows that the types and members named above are usable, so the check before it does not pass
// merely because of a wrong name.
static_assert(ReadsAndStoresCompile<ProfileCommon, ProfileList<std::string>, ProfileDict<int, TilePoint>>);

TEST_F(ChangeCounting, ALoopNoticesThatItsContainerWasRearranged) {
    ProfileList<int> list;
    list.AddRange({1, 2});
    EXPECT_THROW(for (const int item : list) list.Add(item), StateError);

    ProfileDict<int, int> dict;
    dict.Add(1, 1);
    dict.Add(2, 2);
    // Replacing the value of an existing key does not rearrange the dictionary, so the loop may go
    // on. Adding or removing makes it throw.
    for (const auto& [key, value] : dict) dict.Set(key, value + 1);
    EXPECT_THROW(for (const auto& pair : dict) dict.Remove(pair.first), StateError);
}

}  // namespace
}  // namespace MirelSDK::Profile
