#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "platform/base/delegate.h"
#include "platform/base/text.h"

namespace Mirel::Platform {

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

enum class AppleAuthorizationError { Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed };
BOOST_DESCRIBE_ENUM(AppleAuthorizationError, Unknown, Canceled, InvalidResponse, NotHandled, Failed)

struct AppleCredential {
    /// What an Apple ID has over a saved password. Whatever Apple withholds is empty.
    struct AppleId {
        std::string fullName;
        std::string email;
        Bytes identityToken;
        Bytes authorizationCode;
    };

    std::string user;
    std::optional<AppleId> appleId;
};

/// Sign in with Apple. Main thread only: it calls back from inside `Update`.
class AppleSignInPackage {
public:
    virtual ~AppleSignInPackage() = default;

    /// Nothing else may be called where this is false.
    virtual bool IsPlatformSupported() const = 0;

    /// Delivers the answers that have arrived.
    virtual void Update() = 0;

    /// A check that fails calls nothing.
    virtual void GetCredentialState(std::string_view user, Callback<AppleCredentialState> done) = 0;

    /// Asks for the full name and the e-mail, with no nonce and no state.
    virtual void Login(Callback<const AppleCredential&> succeeded,
                       Callback<AppleAuthorizationError, const std::string&> failed) = 0;
};

}  // namespace Mirel::Platform
