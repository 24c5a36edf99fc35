/*
 * Checks how a trie of separated paths counts, lists and removes them, and that paths of great
 * depth work as well.
 */
#include "sdk/util/trie_tree.h"

#include <gmock/gmock.h>

namespace MirelSDK {
namespace {

TEST(TrieTreeTest, CountsPathsAndKeepsTheirNodes) {
    TrieTree trie('.');
    const TrieNode* b = trie.Insert("a.b");
    for (const char* path : {"a.b", "a.c", "a.b..d"}) trie.Insert(path);
    // Four insertions pass through "a": "a.b" twice, "a.c" and "a.b..d".
    EXPECT_EQ(b->parent->passCount, 4);
    EXPECT_EQ(trie.PrefixCount("a"), 0);
    EXPECT_EQ(trie.PrefixCount("a.b"), 3);
    EXPECT_EQ(trie.EndCount("a.b"), 2);
    EXPECT_THAT(trie.PrefixTraverse("a.b"), testing::ElementsAre("a.b", "a.b..d"));

    // The path was inserted twice, so two removals succeed and the third finds nothing.
    EXPECT_EQ(trie.Remove("a.b"), b);
    EXPECT_EQ(trie.Remove("a.b"), b);
    EXPECT_EQ(trie.Remove("a.b"), nullptr);
    EXPECT_EQ(trie.Remove(""), nullptr);
    EXPECT_EQ(trie.Search("")->endCount, 0);
    EXPECT_EQ(b->parent->passCount, 2);
    EXPECT_THAT(trie.PrefixTraverse(""), testing::ElementsAre("a.b..d", "a.c"));
    // The node has outlived both removals, as "a.b..d" still runs through it.
    EXPECT_EQ(trie.Insert("a.b"), b);
}

// Far deeper than the stack could follow one level at a time.
TEST(TrieTreeTest, APathOfAnyDepthIsStoredNamedAndFreed) {
    std::string deep = "a";
    for (int segment = 1; segment < 100'000; ++segment) deep += ".a";
    auto trie = std::make_unique<TrieTree<>>('.');
    trie->Insert(deep);
    trie->Insert(deep + ".b");
    EXPECT_THAT(trie->PrefixTraverse(deep), testing::ElementsAre(deep, deep + ".b"));
    // The one path still passing here is the longer one, ending in ".b".
    EXPECT_EQ(trie->Remove(deep)->passCount, 1);
    // Freed explicitly, since taking down such a long chain is part of the test.
    trie.reset();
}

}  // namespace
}  // namespace MirelSDK
