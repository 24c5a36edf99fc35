#pragma once

#include "platform/base/text.h"

// Ed25519 over raw 32-byte keys. Any thread may call these.

namespace Mirel::Platform {

inline constexpr size_t SigningKeySize = 32;
inline constexpr size_t SignatureSize = 64;

/// A private key is any `SigningKeySize` random bytes. These two throw `ArgumentError` for one of another size.
Bytes PublicKeyOf(ByteView privateKey);
Bytes Sign(ByteView message, ByteView privateKey);

/// False too for a signature or a key that is malformed.
bool IsSignedBy(ByteView message, ByteView signature, ByteView publicKey);

}  // namespace Mirel::Platform
