#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/mailbox.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Makes a callback fit to hand to an outside package: any thread may call the result, which copies the arguments and
/// runs `callback` with them at the start of the next frame, or never if the run has ended.
template <class... Args>
Callback<Args...> OnMainThread(Callback<Args...> callback) {
    return [mailbox = Engine::Current().MainThread(), callback](Args... args) {
        mailbox->Post([callback, args...] { callback(args...); });
    };
}

/// The same for a method of a service or a component. It is not called once its object is gone.
template <class T, class Owner, class... Args>
Callback<Args...> OnMainThread(T* object, void (Owner::*method)(Args...)) {
    return OnMainThread(Callback<Args...>(object, method));
}

}  // namespace MirelSDK
