#include "framework/badges/red_trie_node.h"

#include <algorithm>

#include "framework/badges/red_notify.h"
#include "platform/base/numbers.h"

namespace Mirel::Framework {

void RedTrieNode::SetCount(int newCount) {
    count = newCount;
    ReCalculate();
}

int RedTrieNode::GetCount() const { return ToInteger<int>(Total()); }

double RedTrieNode::Total() const {
    double total = count;
    for (const auto& [segment, child] : childMap) total += static_cast<const RedTrieNode&>(*child).Total();
    return total;
}

void RedTrieNode::ReCalculate() {
    if (parent) static_cast<RedTrieNode*>(parent)->ReCalculate();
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
