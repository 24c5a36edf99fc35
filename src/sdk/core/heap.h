#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace MirelSDK {

/// A binary heap with the greatest element at its root, or the least.
///
/// Unlike the standard heap it settles ties in one fixed way, so timers that are due together fire in the same order
/// on every platform.
template <class T, class Less = std::less<T>>
class Heap {
public:
    explicit Heap(bool isBigHeap = true) : _isBigHeap(isBigHeap) {}

    /// Changes only the rule. After this, or after changing `DataList`, `HeapCreate` restores the order.
    void SetHeapType(bool isBigHeap) { _isBigHeap = isBigHeap; }
    std::vector<T>& DataList() { return _list; }

    size_t Count() const { return _list.size(); }
    void MakeEmpty() { _list.clear(); }

    void Insert(T value) {
        _list.push_back(std::move(value));
        PercolateUp(_list.size() - 1);
    }

    std::optional<T> GetRoot() const { return _list.empty() ? std::nullopt : std::optional(_list.front()); }

    std::optional<T> DelRoot() {
        if (_list.empty()) return std::nullopt;
        std::swap(_list.front(), _list.back());
        std::optional<T> root = std::move(_list.back());
        _list.pop_back();
        PercolateDown(0);
        return root;
    }

    void HeapCreate() {
        for (size_t i = _list.size() / 2; i > 0; --i) PercolateDown(i - 1);
    }

private:
    static size_t ParentIndex(size_t i) { return (i - 1) / 2; }

    bool BelongsBelow(size_t a, size_t b) const {
        return _isBigHeap ? Less{}(_list[a], _list[b]) : Less{}(_list[b], _list[a]);
    }

    size_t ProperParent(size_t i) const {
        size_t best = i;
        for (const size_t child : {2 * i + 1, 2 * i + 2}) {
            if (child < _list.size() && BelongsBelow(best, child)) best = child;
        }
        return best;
    }

    void PercolateUp(size_t i) {
        for (; i > 0 && BelongsBelow(ParentIndex(i), i); i = ParentIndex(i)) std::swap(_list[i], _list[ParentIndex(i)]);
    }

    void PercolateDown(size_t i) {
        for (size_t best = ProperParent(i); best != i; best = ProperParent(i)) {
            std::swap(_list[i], _list[best]);
            i = best;
        }
    }

    std::vector<T> _list;
    bool _isBigHeap;
};

}  // namespace MirelSDK
