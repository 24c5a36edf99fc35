/*
 * Signs and verifies with Ed25519 through OpenSSL. Signing and deriving a public key share one
 * reader of private keys, which checks the size, and both throw when OpenSSL fails. Checking a
 * signature answers false for bad input and failures alike. Keys and contexts are held by smart
 * pointers, so that they are freed on a throw too.
 */
#include "platform/base/signature.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "platform/base/errors.h"

namespace Mirel::Platform {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* In(ByteView bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(Bytes& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// OpenSSL's null for a failure is passed on, so a caller has to test the key before using it.
Key ReadPrivateKey(ByteView bytes) {
    if (bytes.size() != SigningKeySize) throw ArgumentError("A signing key has 32 bytes");
    return {EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, In(bytes), bytes.size()), &EVP_PKEY_free};
}

}  // namespace

Bytes PublicKeyOf(ByteView privateKey) {
    const Key key = ReadPrivateKey(privateKey);
    Bytes publicKey(SigningKeySize, '\0');
    size_t size = publicKey.size();
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), Out(publicKey), &size) != 1) {
        throw Error("Cannot derive the public key");
    }
    return publicKey;
}

Bytes Sign(ByteView message, ByteView privateKey) {
    const Key key = ReadPrivateKey(privateKey);
    const Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Bytes signature(SignatureSize, '\0');
    size_t size = signature.size();
    // No digest is named, because Ed25519 does its own hashing and takes the message whole.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), Out(signature), &size, In(message), message.size()) != 1) {
        throw Error("Cannot sign");
    }
    return signature;
}

bool IsSignedBy(ByteView message, ByteView signature, ByteView publicKey) {
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, In(publicKey), publicKey.size()),
                  &EVP_PKEY_free);
    const Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Each answer is compared with 1, since OpenSSL may report an error as a negative number,
    // which would otherwise count as true.
    const bool valid =
        key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), In(signature), signature.size(), In(message), message.size()) == 1;
    ERR_clear_error();  // The queue is shared with TLS, which would take a refusal here for its own.
    return valid;
}

}  // namespace Mirel::Platform
