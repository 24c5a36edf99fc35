#pragma once

#include "platform/base/text.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Keeps stored values from casual eyes and edits: AES under the build's `EncryptKey`. Main thread only.
///
/// Every call throws `ArgumentError` while that key is not 16, 24 or 32 bytes long. Decoding throws `DataError` for
/// what is damaged or was not protected with this key.
class UtilsEncryption {
public:
    static void TryInit();

    static Bytes ToProtectBytes(ByteView input);
    static Bytes DecodeBytes(ByteView input);

    /// The same with the enciphered bytes in Base64. The empty text stays empty.
    static std::string ToProtectString(std::string_view input);
    static std::string DecodeString(std::string_view input);
};

}  // namespace MirelSDK
