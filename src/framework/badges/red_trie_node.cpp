#include "framework/badges/red_trie_node.h"

#include <algorithm>
#include <ranges>

#include "framework/badges/red_notify.h"
#include "platform/base/numbers.h"

namespace Mirel::Framework {

void RedTrieNode::SetCount(int newCount) {
    count = newCount;
    ReCalculate();
}

int RedTrieNode::GetCount() const { return ToInteger<int>(Total()); }

// Paths may be deeper than the stack, so neither the subtree nor the ancestors are walked by recursion.
double RedTrieNode::Total() const {
    double total = 0;
    std::vector<const TrieNode*> pending{this};
    while (!pending.empty()) {
        const auto& node = static_cast<const RedTrieNode&>(*pending.back());
        pending.pop_back();
        total += node.count;
        for (const auto& [segment, child] : node.childMap) pending.push_back(child.get());
    }
    return total;
}

void RedTrieNode::ReCalculate() {
    std::vector<RedTrieNode*> line;
    for (TrieNode* node = this; node; node = node->parent) line.push_back(static_cast<RedTrieNode*>(node));
    for (RedTrieNode* node : std::views::reverse(line)) node->RefreshBadges();
}

void RedTrieNode::RefreshBadges() {
    // A badge whose path was changed after it attached cannot find its way here to detach.
    std::erase_if(_redModifyList, [](const Ref<RedNotify>& view) { return !view; });
    for (const auto& view : std::vector(_redModifyList)) {
        if (view) view->Modify(GetCount());
    }
}

void RedTrieNode::AddRedModify(const Ref<RedNotify>& view) {
    _redModifyList.push_back(view);
    ReCalculate();
}

void RedTrieNode::RemoveRedModify(const Ref<RedNotify>& view) {
    if (const auto found = std::ranges::find(_redModifyList, view); found != _redModifyList.end()) {
        _redModifyList.erase(found);
    }
}

}  // namespace Mirel::Framework
