/*
 * Runs RC4 over message bytes and mixes the key for it. EncryptOutput gets a fresh permutation
 * from EncryptInitialize on every call and XORs the data with the stream drawn from it, so the
 * same call both enciphers and deciphers.
 */
#include "sdk/codec/utils_sign.h"

#include <numeric>
#include <utility>

#include "platform/base/errors.h"

namespace MirelSDK {

namespace {

// A character is all of its UTF-8 bytes: a secret need not be ASCII.
std::string_view TakeCharacter(std::string_view& text) {
    // Empty text gives an empty character, so GenerateKey can go on after source runs out.
    size_t length = text.empty() ? 0 : 1;
    while (length < text.size() && (static_cast<uint8_t>(text[length]) & 0xC0) == 0x80) ++length;
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);
    return character;
}

}  // namespace

UtilsSign::Permutation UtilsSign::EncryptInitialize(ByteView key) {
    if (key.empty()) throw RangeError("The key is empty");
    Permutation s;
    std::iota(s.begin(), s.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // The uint8_t sum wraps at 256, which keeps j a valid index; a short key repeats.
        j += s[i] + static_cast<uint8_t>(key[i % key.size()]);
        Swap(s, static_cast<uint8_t>(i), j);
    }
    return s;
}

Bytes UtilsSign::EncryptOutput(ByteView key, ByteView data) {
    Permutation s = EncryptInitialize(key);
    Bytes output(data);
    uint8_t i = 0;
    uint8_t j = 0;
    for (char& byte : output) {
        j += s[++i];
        Swap(s, i, j);
        // The two entries add up to as much as 510 as int, so the cast brings the index back into
        // the table.
        byte = static_cast<char>(byte ^ s[static_cast<uint8_t>(s[i] + s[j])]);
    }
    return output;
}

void UtilsSign::Swap(Permutation& s, uint8_t i, uint8_t j) { std::swap(s[i], s[j]); }

Bytes UtilsSign::GenerateKey(int randNum, std::string_view source, std::string_view insertStr) {
    Bytes key;
    for (; randNum > 0 && !insertStr.empty(); --randNum)
        key.append(TakeCharacter(insertStr)).append(TakeCharacter(source));
    // A count is left over when insertStr ran out or randNum was negative.
    if (randNum != 0) throw RangeError("randNum must lie between 0 and the length of insertStr");
    // With randNum 2, source "abc" and insertStr "XY", the loop builds "XaYb" and this adds "c".
    return key.append(source);
}

}  // namespace MirelSDK
