#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "sdk/core/utils_log.h"

namespace Mirel::Framework {

/// A text, a number or an enumerator. Keys of different types differ, but text of any kind is one type.
struct ClassKey {
    template <class T>
    ClassKey(const T& key)
        : type(std::is_convertible_v<const T&, std::string_view> ? typeid(std::string) : typeid(T)),
          text(ToText(key)) {}

    auto operator<=>(const ClassKey&) const = default;

    std::type_index type;
    std::string text;
};

/// Makes instances of classes that the game's configuration names by key. Main thread only.
///
///     behaviours.Register<Chest>(ElementKind::Chest);
///     std::shared_ptr<Behaviour> made = behaviours.Create<Behaviour>(row.kind);
class ClassCfgController {
public:
    /// A key that is taken keeps its class, and an error is logged.
    template <std::default_initializable T>
    void Register(const ClassKey& key) {
        const ClassConfigsss entry{.made = typeid(T),
                                   .Create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
                                   .ThrowTyped = [](void* instance) { throw static_cast<T*>(instance); }};
        if (!_dic.try_emplace(key, entry).second) UtilsLog::E("ClassCfgController Register failed:{0}", key.text);
    }

    /// A new instance of the key's class; null when the key is unknown or its class is not a `T`.
    template <class T>
    std::shared_ptr<T> Create(const ClassKey& key) const {
        const auto found = _dic.find(key);
        if (found == _dic.end()) return nullptr;
        const ClassConfigsss entry = found->second;
        const auto instance = entry.Create();
        if (entry.made == typeid(T)) return std::static_pointer_cast<T>(instance);
        try {
            entry.ThrowTyped(instance.get());
        } catch (T* base) {
            return {instance, base};
        } catch (...) {
            return nullptr;
        }
        return nullptr;
    }

private:
    struct ClassConfigsss {
        std::type_index made;
        std::shared_ptr<void> (*Create)();
        // The classes have no common root to cast from. Only a handler can find a base of a type it does not know.
        void (*ThrowTyped)(void* instance);
    };

    std::map<ClassKey, ClassConfigsss> _dic;
};

/// A factory of `T` for the game to derive from, tagged with the class `TU` that configures it.
template <std::default_initializable T, std::default_initializable TU>
class ClassCfg {
public:
    virtual ~ClassCfg() = default;

    virtual std::shared_ptr<T> Create() { return std::make_shared<T>(); }
};

}  // namespace Mirel::Framework
