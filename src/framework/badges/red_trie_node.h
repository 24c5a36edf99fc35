#pragma once

#include <vector>

#include "platform/engine/ref.h"
#include "sdk/util/trie_tree.h"

namespace Mirel::Framework {

class RedNotify;

/// The count of one path, and the badges that show it.
class RedTrieNode final : public TrieNode {
public:
    void Init() { ReCalculate(); }
    void SetCount(int newCount);

    /// Its own count plus all those below it, clamped to what an `int` holds.
    int GetCount() const;

    /// Refreshes the badges of its ancestors, from the top down, and then its own.
    void ReCalculate();

    void AddRedModify(const Ref<RedNotify>& view);
    void RemoveRedModify(const Ref<RedNotify>& view);
    /// Detaches all badges.
    void Release() { _redModifyList.clear(); }

private:
    double Total() const;
    void RefreshBadges();

    int count = 0;
    std::vector<Ref<RedNotify>> _redModifyList;
};

}  // namespace Mirel::Framework
