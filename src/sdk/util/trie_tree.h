#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "platform/base/text.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// One segment of a path in a `TrieTree`. Derive from it to attach something to paths.
struct TrieNode {
    TrieNode() = default;
    TrieNode(const TrieNode&) = delete;
    TrieNode& operator=(const TrieNode&) = delete;

    /// Frees the nodes below in a loop: a destructor nested for every segment would overflow the stack on deep paths.
    virtual ~TrieNode() {
        std::vector<std::unique_ptr<TrieNode>> below;
        const auto adopt = [&below](TrieNode& node) {
            for (auto& [segment, child] : node.childMap) below.push_back(std::move(child));
            node.childMap.clear();
        };
        adopt(*this);
        while (!below.empty()) {
            const std::unique_ptr<TrieNode> node = std::move(below.back());
            below.pop_back();
            adopt(*node);
        }
    }

    TrieNode* parent = nullptr;
    std::string value;
    int passCount = 0;  ///< Stored paths that end here or below.
    int endCount = 0;   ///< Stored paths that end here.
    std::map<std::string, std::unique_ptr<TrieNode>, std::less<>> childMap;
};

/// Counts paths like "mail.inbox". Nodes are never deleted: a pointer to one is good for as long as the tree is.
template <std::derived_from<TrieNode> T = TrieNode>
class TrieTree {
public:
    explicit TrieTree(char hyphen) : _hyphen(hyphen) {}

    /// Stores the path once more, and answers its node.
    T* Insert(std::string_view msg) {
        TrieNode* node = _rootNode.get();
        for (const std::string_view segment : Split(msg, _hyphen)) {
            auto& child = node->childMap[std::string(segment)];
            if (!child) {
                child = std::make_unique<T>();
                child->value = segment;
                child->parent = node;
            }
            node = child.get();
            ++node->passCount;
        }
        ++node->endCount;
        return static_cast<T*>(node);
    }

    /// The node of a stored path, or the root for the empty one. A mere prefix of stored paths is not found.
    T* Search(std::string_view msg) const {
        if (msg.empty()) return _rootNode.get();
        TrieNode* node = _rootNode.get();
        for (const std::string_view segment : Split(msg, _hyphen)) {
            const auto child = node->childMap.find(segment);
            if (child == node->childMap.end()) return nullptr;
            node = child->second.get();
        }
        return node->endCount > 0 ? static_cast<T*>(node) : nullptr;
    }

    /// Takes one count of the path back, and answers its node. Null, and no change, for an empty or unknown path.
    T* Remove(std::string_view msg) {
        T* const found = msg.empty() ? nullptr : Search(msg);
        if (!found) return nullptr;
        --found->endCount;
        for (TrieNode* node = found; node->parent; node = node->parent) --node->passCount;
        return found;
    }

    /// The counts of the node that `Search` finds, or 0.
    int PrefixCount(std::string_view msg) const {
        const T* node = Search(msg);
        return node ? node->passCount : 0;
    }
    int EndCount(std::string_view msg) const {
        const T* node = Search(msg);
        return node ? node->endCount : 0;
    }

    /// The stored paths at and below the node that `Search` finds.
    std::vector<std::string> PrefixTraverse(std::string_view msg) const {
        std::vector<std::string> paths;
        if (const T* node = Search(msg)) BackTracing(*node, paths);
        return paths;
    }

    /// Appends the stored paths at and below `node`, each before those below it, and siblings in the order of their
    /// segments.
    void BackTracing(const TrieNode& node, std::vector<std::string>& list) const {
        std::vector<const TrieNode*> pending{&node};
        while (!pending.empty()) {
            const TrieNode* next = pending.back();
            pending.pop_back();
            if (next->endCount > 0) list.push_back(PathOf(*next));
            for (const auto& [segment, child] : std::views::reverse(next->childMap)) pending.push_back(child.get());
        }
    }

private:
    std::string PathOf(const TrieNode& node) const {
        std::vector<std::string_view> segments;
        for (const TrieNode* step = &node; step->parent; step = step->parent) segments.push_back(step->value);
        std::string path;
        for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
            if (segment != segments.rbegin()) path += _hyphen;
            path += *segment;
        }
        return path;
    }

    std::unique_ptr<T> _rootNode = std::make_unique<T>();
    char _hyphen;
};

}  // namespace MirelSDK
