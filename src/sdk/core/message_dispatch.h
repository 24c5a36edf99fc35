#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <typeindex>

#include "platform/base/signal.h"
#include "sdk/core/message_core_type.h"
#include "sdk/core/singleton.h"

namespace MirelSDK {

/// A value of any enumeration.
struct MessageKey {
    template <class E>
        requires std::is_enum_v<E>
    MessageKey(E key) : enumeration(typeid(E)), value(static_cast<int64_t>(key)) {}

    auto operator<=>(const MessageKey&) const = default;

    std::type_index enumeration;
    int64_t value;
};

/// Notifications keyed by an enumerator, with typed arguments. Equal numbers of two enumerations are
/// different keys. Main thread only.
///
///     MessageDispatch::Instance().AddEventListener<bool>(MessageCoreType::Application_Pause, {this, &Board::OnPause});
///     MessageDispatch::Instance().Dispatch(MessageCoreType::Application_Pause, true);
///
/// A dispatch calls the listeners present when it began, in the order in which they were added, and catches nothing.
/// While a key has listeners, using it with other argument types throws `TypeMismatchError`. Text of any kind is
/// dispatched as `std::string`.
class MessageImplementation {
public:
    template <class... Args>
    using Listener = std::type_identity_t<Callback<const Args&...>>;

    /// A listener added twice is called twice.
    template <class... Args>
    void AddEventListener(MessageKey msgType, Listener<Args...> listener) {
        if (!listener) return;
        _containerDic.try_emplace(msgType, DelegateContainer<Args...>{});
        Find<Args...>(msgType)->Add(std::move(listener));
    }

    /// Removes the listener's last occurrence.
    template <class... Args>
    void RemoveEventListener(MessageKey msgType, const Listener<Args...>& listener) {
        auto* container = Find<Args...>(msgType);
        if (!container) return;
        container->Remove(listener);
        if (container->Empty()) _containerDic.erase(msgType);
    }

    template <class... Args>
    void Dispatch(MessageKey msgType, Args... args) {
        if (const auto* container = Find<Carried<Args>...>(msgType)) (*container)(Carried<Args>(std::move(args))...);
    }

private:
    template <class... Args>
    using DelegateContainer = Signal<const Args&...>;

    template <class T>
    using Carried = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;

    template <class... Args>
    DelegateContainer<Args...>* Find(MessageKey msgType) {
        const auto found = _containerDic.find(msgType);
        if (found == _containerDic.end()) return nullptr;
        if (auto* container = std::any_cast<DelegateContainer<Args...>>(&found->second)) return container;
        throw TypeMismatchError("The listeners of message " + std::to_string(msgType.value) + " take other arguments");
    }

    std::map<MessageKey, std::any> _containerDic;
};

/// The bus that the runtime and the game share.
class MessageDispatch final : public Singleton<MessageDispatch>, public MessageImplementation {};

}  // namespace MirelSDK
