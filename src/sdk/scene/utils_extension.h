#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/engine/scene_object.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Shorthands for components and collections.
class UtilsExtension {
public:
    /// The object's `T`, added when it has none. Empty when the object does not exist.
    template <class T>
    static Ref<T> GetOrAddComponent(const Ref<SceneObject>& t) {
        if (!t) return {};
        const Ref<T> present = t->GetComponent<T>();
        if constexpr (std::derived_from<T, Transform>) {
            return present;  // An object keeps the transform that it was created with.
        } else {
            return present ? present : t->AddComponent<T>();
        }
    }

    /// The same for the object that a component is on.
    template <class T>
    static Ref<T> GetOrCreateComponent(const Ref<Component>& t) {
        return t ? GetOrAddComponent<T>(t->Owner()) : nullptr;
    }

    /// The value of the key `k`, or `v` when the map lacks it or is null.
    template <class Map>
    static typename Map::mapped_type GetDefault(const Map* d, const typename Map::key_type& k,
                                                typename Map::mapped_type v = {}) {
        if (!d) return v;
        const auto found = d->find(k);
        return found == d->end() ? v : found->second;
    }
    template <class Map>
    static typename Map::mapped_type GetDefault(const Map& d, const typename Map::key_type& k,
                                                typename Map::mapped_type v = {}) {
        return GetDefault(&d, k, std::move(v));
    }

    template <std::ranges::input_range Range, class T>
    static bool IsContains(Range&& c, const T& e) {
        return std::ranges::any_of(c, [&](const auto& element) { return element == e; });
    }

    template <std::ranges::input_range Range>
    static std::vector<std::ranges::range_value_t<Range>> ToListEnumerable(Range&& c) {
        std::vector<std::ranges::range_value_t<Range>> list;
        std::ranges::copy(c, std::back_inserter(list));
        return list;
    }
};

}  // namespace MirelSDK
