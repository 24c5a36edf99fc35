/*
 * Finds or makes the node of a path and hands it the count or the badge; the nodes do the adding
 * up and the refreshing.
 */
#include "framework/badges/red_dot_hub.h"

#include "framework/badges/red_notify.h"

namespace Mirel::Framework {

RedTrieNode* RedDotHub::Set(std::string_view path, int count) {
    RedTrieNode* node = GetNode(path);
    if (!node) {
        node = trieTree.Insert(path);
        node->Init();
    }
    // Replaces the old count: 3 and then 2 leaves 2, not 5.
    node->SetCount(count);
    return node;
}

void RedDotHub::Remove(std::string_view path) {
    if (RedTrieNode* node = trieTree.Remove(path)) node->Release();
}

void RedDotHub::AddNotify(const Ref<RedNotify>& view) {
    RedTrieNode* node = GetNode(view->path);
    (node ? node : Set(view->path, 0))->AddRedModify(view);
}

void RedDotHub::RemoveNotify(const Ref<RedNotify>& view) {
    if (RedTrieNode* node = GetNode(view->path)) node->RemoveRedModify(view);
}

}  // namespace Mirel::Framework
