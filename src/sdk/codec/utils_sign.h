#pragma once

#include <array>
#include <cstdint>

#include "platform/base/text.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// The cipher of the message envelope: plain RC4, which the server speaks. Secrecy comes from TLS, not from this.
class UtilsSign {
public:
    using Permutation = std::array<uint8_t, 256>;

    /// One and the same operation. Throws `RangeError` for an empty key.
    static Bytes Encrypt(ByteView key, ByteView data) { return EncryptOutput(key, data); }
    static Bytes Decrypt(ByteView key, ByteView data) { return EncryptOutput(key, data); }

    static Permutation EncryptInitialize(ByteView key);
    static Bytes EncryptOutput(ByteView key, ByteView data);
    static void Swap(Permutation& s, uint8_t i, uint8_t j);

    /// The key of one request's body: the first `randNum` characters of `insertStr`, each followed by the next of
    /// `source` while it has one, and then the rest of `source`. Throws `RangeError` when `insertStr` has no such
    /// prefix.
    static Bytes GenerateKey(int randNum, std::string_view source, std::string_view insertStr);
};

}  // namespace MirelSDK
