#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <utility>
#include <vector>

#include "sdk/records/profile_container.h"

namespace MirelSDK::Profile {

/// A list inside a saved record. Every operation that may change it counts one change, even when it finds nothing to
/// do; only `Set` compares first. A bad index throws `RangeError`, and then nothing is changed or counted. Reads hand
/// out constant copies, so that `list[index] = item`, which could only change a copy, does not compile: `Set` is the
/// store.
template <class TValue>
class ProfileList final : public ProfileContainer {
public:
    using Item = Held<TValue>;
    using Predicate = Delegate<bool(const Item&)>;
    using Iterator = Cursor<ProfileList, Item>;

    using ProfileContainer::ProfileContainer;

    int32_t Count() const { return static_cast<int32_t>(_items.size()); }
    /// A copy, so that later changes cannot invalidate it.
    const Item operator[](int32_t index) const { return _items[Checked(index, 1)]; }
    bool Contains(const Item& item) const { return IndexOf(item) >= 0; }

    /// The first match; -1, or an empty item, when there is none.
    int32_t IndexOf(const Item& item) const {
        const auto found = std::find(_items.begin(), _items.end(), item);
        return found == _items.end() ? -1 : static_cast<int32_t>(found - _items.begin());
    }
    const Item Find(const Predicate& match) const {
        for (const Item& item : *this) {
            if (match(item)) return item;
        }
        return {};
    }

    template <class Converter>
    auto ConvertAll(Converter converter) const {
        std::vector<std::decay_t<std::invoke_result_t<Converter&, const Item&>>> converted;
        for (const Item& item : *this) converted.push_back(std::invoke(converter, item));
        return converted;
    }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, _items.size()}; }

    void Set(int32_t index, Item item) {
        if ((*this)[index] == item) return;
        _items[Checked(index, 1)] = std::move(item);
        OnStorageChanged();
    }

    void Add(Item item) { Insert(Count(), std::move(item)); }
    void Insert(int32_t index, Item item) {
        _items.insert(At(index, 0), std::move(item));
        OnRearranged();
    }

    template <class Range = std::vector<Item>>
    void AddRange(const Range& items) {
        InsertRange(Count(), items);
    }
    template <class Range = std::vector<Item>>
    void InsertRange(int32_t index, const Range& items) {
        const std::vector<Item> copies(std::begin(items), std::end(items));  // `items` may be this very list.
        _items.insert(At(index, 0), copies.begin(), copies.end());
        OnRearranged();
    }

    /// Removes the first equal item, and answers whether there was one.
    bool Remove(const Item& item) {
        const int32_t index = IndexOf(item);
        index < 0 ? OnStorageChanged() : RemoveAt(index);
        return index >= 0;
    }

    /// Answers how many it removed.
    int32_t RemoveAll(const Predicate& match) {
        OnStorageChanged();
        if (!match) throw NullError("No predicate was given");
        std::vector<Item> kept;
        std::remove_copy_if(begin(), end(), std::back_inserter(kept), match);
        const auto removed = static_cast<int32_t>(_items.size() - kept.size());
        _items = std::move(kept);
        if (removed > 0) EndLoops();
        return removed;
    }

    void RemoveAt(int32_t index) { RemoveRange(index, 1); }
    void RemoveRange(int32_t index, int32_t count) {
        const auto first = At(index, count);
        _items.erase(first, first + count);
        OnRearranged();
    }
    void Clear() { RemoveRange(0, Count()); }

    void Reverse() {
        std::reverse(_items.begin(), _items.end());
        OnRearranged();
    }

    /// `comparison` is negative when its first item goes first. Equal items keep their order.
    void Sort(const Delegate<int(const Item&, const Item&)>& comparison) {
        if (!comparison) throw NullError("No comparison was given");
        // A linked list's sort stays in bounds even when the comparison contradicts itself.
        std::list<Item> sorted(_items.begin(), _items.end());
        sorted.sort([&](const Item& a, const Item& b) { return comparison(a, b) < 0; });
        _items.assign(sorted.begin(), sorted.end());
        OnRearranged();
    }

    void WriteTo(DocumentWriter& writer) const { WriteValue(writer, _items); }
    void ReadFrom(const JsonNode& node) {
        EndLoops();
        ReadValue(node, _items);
    }

private:
    friend Iterator;

    static size_t FirstSlotFrom(size_t slot) { return slot; }
    Item ValueIn(size_t slot) const { return (*this)[static_cast<int32_t>(slot)]; }

    size_t Checked(int32_t index, int32_t count) const {
        if (index < 0 || count < 0 || count > Count() - index) throw RangeError("The index lies outside the list");
        return static_cast<size_t>(index);
    }
    auto At(int32_t index, int32_t count) {
        return _items.begin() + static_cast<std::ptrdiff_t>(Checked(index, count));
    }

    std::vector<Item> _items;
};

}  // namespace MirelSDK::Profile
