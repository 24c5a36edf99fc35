#include "sdk/util/trie_tree.h"

#include <gmock/gmock.h>

namespace MirelSDK {
namespace {

TEST(TrieTreeTest, CountsPathsAndKeepsTheirNodes) {
    TrieTree trie('.');
    const TrieNode* b = trie.Insert("a.b");
    for (const char* path : {"a.b", "a.c", "a.b..d"}) trie.Insert(path);
    EXPECT_EQ(b->parent->passCount, 4);
    EXPECT_EQ(trie.PrefixCount("a"), 0);
    EXPECT_EQ(trie.PrefixCount("a.b"), 3);
    EXPECT_EQ(trie.EndCount("a.b"), 2);
    EXPECT_THAT(trie.PrefixTraverse("a.b"), testing::ElementsAre("a.b", "a.b..d"));

    EXPECT_EQ(trie.Remove("a.b"), b);
    EXPECT_EQ(trie.Remove("a.b"), b);
    EXPECT_EQ(trie.Remove("a.b"), nullptr);
    EXPECT_EQ(trie.Remove(""), nullptr);
    EXPECT_EQ(trie.Search("")->endCount, 0);
    EXPECT_EQ(b->parent->passCount, 2);
    EXPECT_THAT(trie.PrefixTraverse(""), testing::ElementsAre("a.b..d", "a.c"));
    EXPECT_EQ(trie.Insert("a.b"), b);
}

}  // namespace
}  // namespace MirelSDK
