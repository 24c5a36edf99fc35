#pragma once

#include <string_view>

#include "framework/badges/red_trie_node.h"
#include "sdk/core/singleton.h"

namespace Mirel::Framework {

/// Counts of new things on dotted paths like "mail.inbox". A change reaches the badges of the path and of its
/// ancestors at once. Nodes last for the run, and counts are not saved. Main thread only.
class RedDotHub final : public Singleton<RedDotHub> {
public:
    RedTrieNode* Set(std::string_view path, int count);

    /// Null unless the path itself has been set or has a badge.
    RedTrieNode* GetNode(std::string_view path) const { return trieTree.Search(path); }

    /// Forgets a path and detaches its badges. Its count still adds to its ancestors: set it to 0 first to clear that.
    void Remove(std::string_view path);

    /// Attaches a badge to its path, which is set to 0 if it is unknown.
    void AddNotify(const Ref<RedNotify>& view);
    void RemoveNotify(const Ref<RedNotify>& view);

private:
    TrieTree<RedTrieNode> trieTree{'.'};
};

}  // namespace Mirel::Framework
