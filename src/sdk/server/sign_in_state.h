#pragma once

#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "platform/engine/engine.h"

namespace MirelSDK {

enum class LoginState {
    NoLogin,
    Locked,  ///< A sign-in request is in flight.
    HasLogin,
    AccessTokenExpired,
};
BOOST_DESCRIBE_ENUM(LoginState, NoLogin, Locked, HasLogin, AccessTokenExpired)

/// What the transport has to know of the account. Only `PassportHub` writes it, and game code reads it there.
struct SignInState {
    static SignInState& Current() { return Mirel::Platform::Engine::Current().State<SignInState>(); }

    LoginState state = LoginState::NoLogin;
    std::optional<std::string> accessToken;
};

}  // namespace MirelSDK
