/*
 * Encodes bytes as Base64 and hex, hashes them with SHA-256 and enciphers them with AES, mostly
 * through OpenSSL. Input passes through LengthOf where OpenSSL counts in int, and Check turns a
 * failed library call into an Error. The hash and the cipher keep their OpenSSL contexts between
 * calls and restart them, so an object can be used again. As every call changes a context, two
 * threads must not use one object at the same time.
 */
#include "platform/base/crypto.h"

#include <algorithm>
#include <limits>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "platform/base/errors.h"

namespace Mirel::Platform {

namespace {

constexpr size_t AesBlockSize = 16;

const unsigned char* In(ByteView bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(Bytes& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// OpenSSL counts in int, and Base64 needs a third more room.
int LengthOf(ByteView bytes) {
    // Half the int range leaves room for growth: 1073741823 bytes become 1431655764 Base64
    // characters, which still fit an int.
    if (bytes.size() > std::numeric_limits<int>::max() / 2) throw RangeError("Too many bytes to encode at once");
    return static_cast<int>(bytes.size());
}

void Check(int result) {
    if (result != 1) throw Error("The cryptographic library failed");
}

const EVP_CIPHER* AesFor(ByteView key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            throw ArgumentError("An AES key has 16, 24 or 32 bytes");
    }
}

// The context must already hold a cipher, a key and a direction, as the constructor of AesEcb sets
// them. Starting it afresh also drops what a failed call left behind.
Bytes RunCipher(EVP_CIPHER_CTX* context, ByteView input) {
    const int length = LengthOf(input);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32.
    Bytes output(input.size() + AesBlockSize, '\0');
    int head = 0;
    int tail = 0;
    Check(EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, nullptr, -1));  // Keeps the key and the direction.
    Check(EVP_CipherUpdate(context, Out(output), &head, In(input), length));
    if (EVP_CipherFinal_ex(context, Out(output) + head, &tail) != 1) {
        ERR_clear_error();  // Or the next TLS call on this thread would find it.
        throw DataError("The data is damaged, or was enciphered with another key");
    }
    // Decrypting yields less than the buffer holds, so it is cut to what the two steps wrote.
    output.resize(static_cast<size_t>(head) + static_cast<size_t>(tail));
    return output;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
    const int length = LengthOf(bytes);
    // Every three bytes, or what is left of them, take four characters: 4 bytes give (4 + 2) / 3 *
    // 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // This also writes a closing NUL, which lands on the string's own terminator.
    EVP_EncodeBlock(Out(text), In(bytes), length);
    return text;
}

Bytes FromBase64(std::string_view text) {
    // OpenSSL reads '=' as a digit wherever it stands, and skips blanks at either end; the length shows the latter.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    const int length = LengthOf(text);
    Bytes bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding) ||
        (length > 0 && EVP_DecodeBlock(Out(bytes), In(text), length) != std::ssize(bytes))) {
        throw DataError("The text is not valid Base64");
    }
    // The decoder counts padding as zero bytes. "QQ==" decodes to 3 bytes, and dropping 2 leaves
    // the single "A".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string text;
    // The byte is unsigned so that the shift cannot give a negative index: 0xA7 splits into 10 and
    // 7, hence "A7".
    for (const unsigned char byte : bytes) text += {Digits[byte >> 4], Digits[byte & 0xF]};
    return text;
}

Sha256::Sha256() : _context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    Check(_context && EVP_DigestInit_ex(_context.get(), EVP_sha256(), nullptr));
}

Bytes Sha256::Of(ByteView bytes) {
    Sha256 hash;
    hash.Add(bytes);
    return hash.Finish();
}

void Sha256::Add(ByteView bytes) { Check(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size())); }

Bytes Sha256::Finish() {
    Bytes digest(32, '\0');
    Check(EVP_DigestFinal_ex(_context.get(), Out(digest), nullptr));
    // A finished context takes no more data until it is started again; passing no algorithm keeps
    // SHA-256.
    Check(EVP_DigestInit_ex(_context.get(), nullptr, nullptr));
    return digest;
}

AesEcb::AesEcb(ByteView key)
    : _encryptor(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free), _decryptor(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free) {
    // The context is tested first, so a failed allocation ends in Check and never reaches OpenSSL.
    // AesFor rejects a key of the wrong length before its bytes are read.
    Check(_encryptor && EVP_EncryptInit_ex(_encryptor.get(), AesFor(key), nullptr, In(key), nullptr));
    Check(_decryptor && EVP_DecryptInit_ex(_decryptor.get(), AesFor(key), nullptr, In(key), nullptr));
}

Bytes AesEcb::Encrypt(ByteView plain) { return RunCipher(_encryptor.get(), plain); }
Bytes AesEcb::Decrypt(ByteView enciphered) { return RunCipher(_decryptor.get(), enciphered); }

}  // namespace Mirel::Platform
