#pragma once

#include "platform/base/crypto.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

class UtilsSha256 {
public:
    /// The SHA-256 of a text, as 64 upper-case hexadecimal digits.
    static std::string ToSHA256(std::string_view data) { return ToHex(Sha256::Of(data)); }
};

}  // namespace MirelSDK
