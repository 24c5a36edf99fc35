#pragma once

#include <memory>
#include <string>

#include "platform/base/text.h"

struct evp_cipher_ctx_st;
struct evp_md_ctx_st;

namespace Mirel::Platform {

/// Standard Base64, padded and on one line. Decoding throws `DataError` for anything else.
std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

/// Two upper-case digits for each byte.
std::string ToHex(ByteView bytes);

/// SHA-256 of bytes that arrive in pieces.
class Sha256 {
public:
    Sha256();

    static Bytes Of(ByteView bytes);

    void Add(ByteView bytes);
    /// The 32 bytes of the digest. The hash then starts afresh.
    Bytes Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

/// AES in ECB mode with PKCS7 padding. The mode shows repeated blocks and detects no tampering; it is here because
/// stored saves are written in it.
class AesEcb {
public:
    /// Throws `ArgumentError` unless the key has 16, 24 or 32 bytes.
    explicit AesEcb(ByteView key);

    Bytes Encrypt(ByteView plain);
    /// Throws `DataError` when the length or the padding is wrong.
    Bytes Decrypt(ByteView enciphered);

private:
    using Context = std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)>;

    Context _encryptor;
    Context _decryptor;
};

}  // namespace Mirel::Platform
