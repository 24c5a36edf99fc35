#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/text.h"
#include "sdk/records/profile_container.h"

namespace MirelSDK::Profile {

/// A dictionary inside a saved record, keyed by an integer or a text and enumerated in the order of insertion.
///
/// Every operation that may change it counts one change, even when it finds nothing to do; only `Set` compares first.
/// Reads hand out constant copies, so that `dict[key] = value` or a write to an item of `Values()`, which could only
/// change a copy, does not compile: `Set` is the store.
template <class TKey, class TValue>
class ProfileDict final : public ProfileContainer {
public:
    using Item = Held<TValue>;
    using Pair = std::pair<TKey, Item>;
    using Iterator = Cursor<ProfileDict, Pair>;

    using ProfileContainer::ProfileContainer;

    int32_t Count() const { return static_cast<int32_t>(_slotOf.size()); }
    bool ContainsKey(const TKey& key) const { return _slotOf.contains(key); }
    bool ContainsValue(const Item& value) const {
        return std::ranges::any_of(_slots, [&](const auto& slot) { return slot && slot->second == value; });
    }

    /// A copy, so that later changes cannot invalidate it. Throws `ArgumentError` for a key that is missing.
    const Item operator[](const TKey& key) const {
        if (const Item* value = Lookup(key)) return *value;
        throw ArgumentError("The key is not in the dictionary");
    }

    bool TryGetValue(const TKey& key, Item& value) const {
        const Item* found = Lookup(key);
        value = found ? *found : Item{};
        return found != nullptr;
    }

    /// 0, the empty text or null for a key that is missing.
    const Item GetValueOrDefault(const TKey& key) const {
        const Item* found = Lookup(key);
        return found ? *found : Item{};
    }

    const std::vector<TKey> Keys() const { return Column(&Pair::first); }
    const std::vector<Item> Values() const { return Column(&Pair::second); }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, _slots.size()}; }

    /// Throws `ArgumentError`, and counts nothing, when the key is already there.
    void Add(const TKey& key, Item value) {
        if (ContainsKey(key)) throw ArgumentError("The key is already in the dictionary");
        Set(key, std::move(value));
    }

    void Set(const TKey& key, Item value) {
        if (const Item* held = Lookup(key); held && *held == value) return;
        Store(key, std::move(value));
        OnStorageChanged();
    }

    /// Answers whether the key was there.
    bool Remove(const TKey& key) {
        OnStorageChanged();
        const auto removed = _slotOf.extract(key);
        if (!removed) return false;
        EndLoops();
        _slots[removed.mapped()].reset();
        if (_slots.size() > 2 * _slotOf.size()) CloseGaps();
        return true;
    }

    void Clear() {
        _slots.clear();
        _slotOf.clear();
        OnRearranged();
    }

    void WriteTo(DocumentWriter& writer) const {
        writer.BeginObject();
        for (const auto& slot : _slots) {
            // Even a null value is kept, because its key is part of what the game saved.
            if (!slot) continue;
            if constexpr (std::is_integral_v<TKey>) {
                writer.FieldName(std::to_string(slot->first));
            } else {
                writer.Key(slot->first);
            }
            WriteValue(writer, slot->second);
        }
        writer.EndObject();
    }

    void ReadFrom(const JsonNode& node) {
        for (const auto& [name, member] : node.Members()) {
            if (member.IsNull() && !IsNullable<Item>) continue;
            Item value{};
            ReadValue(member, value);
            if constexpr (std::is_integral_v<TKey>) {
                const auto key = ParseNumber<TKey>(name);
                if (!key) member.Fail("the key is not a whole number in range");
                Store(*key, std::move(value));
            } else {
                Store(name, std::move(value));
            }
        }
    }

private:
    friend Iterator;

    size_t FirstSlotFrom(size_t slot) const {
        while (slot < _slots.size() && !_slots[slot]) ++slot;
        return slot;
    }
    Pair ValueIn(size_t slot) const { return _slots.at(slot).value(); }

    const Item* Lookup(const TKey& key) const {
        const auto found = _slotOf.find(key);
        return found == _slotOf.end() ? nullptr : &_slots[found->second]->second;
    }

    template <class T>
    std::vector<T> Column(T Pair::* half) const {
        std::vector<T> column;
        for (const Pair& pair : *this) column.push_back(pair.*half);
        return column;
    }

    void Store(const TKey& key, Item value) {
        if (const auto [entry, added] = _slotOf.try_emplace(key, _slots.size()); added) {
            _slots.emplace_back(std::in_place, entry->first, std::move(value));
            EndLoops();
        } else {
            _slots[entry->second]->second = std::move(value);
        }
    }

    void CloseGaps() {
        std::erase(_slots, std::nullopt);
        for (size_t slot = 0; slot < _slots.size(); ++slot) _slotOf[_slots[slot]->first] = slot;
    }

    std::vector<std::optional<Pair>> _slots;  // A removal leaves a gap, so that it takes constant time.
    std::unordered_map<TKey, size_t> _slotOf;
};

}  // namespace MirelSDK::Profile
