/*
 * Checks the codecs against published test vectors where a standard has them, and otherwise by
 * round trips, fixed results and refused input. The cases cover RC4, AES, SHA-256, base64, the
 * body key, gzip and the text form of player ids. Encryption takes its key from ProjectConfig, so
 * those tests create an app and set the key before the first use where it matters.
 */
#include <gtest/gtest.h>

#include "sdk/codec/utils_encryption.h"
#include "sdk/codec/utils_player_id.h"
#include "sdk/codec/utils_sha256.h"
#include "sdk/codec/utils_sign.h"
#include "sdk/codec/utils_zip.h"
#include "sdk/core/project_config.h"
#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

// Each value is cut down to one byte, so long runs wrap around. Counting(0, 16, 0x11) gives 00,
// 11, 22 and so on up to FF.
Bytes Counting(int first, int count, int step = 1) {
    Bytes bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(first + i * step);
    return bytes;
}

TEST(CodecTest, Rc4MatchesRfc6229) {
    // Encrypting zeros yields the bare key stream, which is what the vectors list. The length of
    // 4112 reaches the block at offset 4096.
    const Bytes stream = UtilsSign::Encrypt(Counting(1, 5), Bytes(4112, '\0'));
    EXPECT_EQ(ToHex(stream.substr(0, 16)), "B2396305F03DC027CCC3524A0A1118A8");
    EXPECT_EQ(ToHex(stream.substr(4096)), "FF25B58995996707E51FBDF08B34D875");
    EXPECT_EQ(ToHex(UtilsSign::Decrypt(Counting(1, 16), Bytes(16, '\0'))), "9AC7CC9A609D1EF7B2932899CDE41B97");
    EXPECT_THROW(UtilsSign::Encrypt("", "data"), RangeError);
}

TEST(CodecTest, AesMatchesFips197) {
    const std::pair<int, const char*> cases[] = {{16, "69C4E0D86A7B0430D8CDB78070B4C55A"},
                                                 {24, "DDA97CA4864CDFE06EAF70A0EC0D7191"},
                                                 {32, "8EA2B7CA516745BFEAFC49904B496089"}};
    for (const auto& [keySize, block] : cases) {
        // A new app for each key size, so that nothing set up for the previous key is carried
        // over.
        const Mirel::Testing::TestApp app;
        ProjectConfig::Instance().EncryptKey = Counting(0, keySize);
        const Bytes enciphered = UtilsEncryption::ToProtectBytes(Counting(0, 16, 0x11));
        // One full block of input comes out as two, so only the first is compared with the vector.
        EXPECT_EQ(enciphered.size(), 32u);
        EXPECT_EQ(ToHex(enciphered.substr(0, 16)), block);
    }
}

TEST(CodecTest, Sha256MatchesFips180) {
    EXPECT_EQ(UtilsSha256::ToSHA256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(UtilsSha256::ToSHA256(""), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST(CodecTest, ProtectedTextComesBackAndDamagedTextDoesNot) {
    const Mirel::Testing::TestApp app;
    // "AAAA" is proper base64 but gives three bytes, less than a block. The long one gives a whole
    // block of 16 and has to be refused after decryption.
    for (const char* damaged : {"not base64", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA==", "A=AA", "A===", "    ", "    AAAA"}) {
        EXPECT_THROW(UtilsEncryption::DecodeString(damaged), DataError) << damaged;
    }
    // Covers no text, less than a block, characters of several bytes, exactly one block and more
    // than two.
    for (const std::string text : {"", "a", "存档", "exactly 16 bytes", "a text that is longer than two blocks"}) {
        EXPECT_EQ(UtilsEncryption::DecodeString(UtilsEncryption::ToProtectString(text)), text);
    }
    EXPECT_EQ(UtilsEncryption::ToProtectString(""), "");
    EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
}

TEST(CodecTest, AKeyOfTheWrongLengthFailsEveryTime) {
    const Mirel::Testing::TestApp app;
    ProjectConfig::Instance().EncryptKey = "short";
    EXPECT_THROW(UtilsEncryption::TryInit(), ArgumentError);
    // The failed attempt above must not count as an initialisation; the next use has to fail in
    // the same way.
    EXPECT_THROW(UtilsEncryption::ToProtectString("a"), ArgumentError);
}

TEST(CodecTest, TheBodyKeyInterleavesCharacters) {
    // Three characters of the last argument alternate with the secret, A s B e C c, and the rest
    // "ret" follows.
    EXPECT_EQ(UtilsSign::GenerateKey(3, "secret", "ABCDEFG"), "AsBeCcret");
    // Counts characters, not bytes. Here the secret runs out first, so C and D end the key.
    EXPECT_EQ(UtilsSign::GenerateKey(4, "秘密", "ABCDEFG"), "A秘B密CD");
    EXPECT_EQ(UtilsSign::GenerateKey(0, "secret", ""), "secret");
    // Asking for more characters than the text has, or for a negative number, is refused.
    EXPECT_THROW(UtilsSign::GenerateKey(3, "secret", "AB"), ArgumentError);
    EXPECT_THROW(UtilsSign::GenerateKey(-1, "secret", "AB"), ArgumentError);
}

TEST(CodecTest, GzipRefusesCutStreamsAndBombs) {
    // Exactly the limit, which must still pass; the last line adds one byte and must fail.
    Bytes large(UtilsZip::MaxDecompressedSize, '\0');
    for (const Bytes& bytes : {Bytes(), Counting(0, 100'000, 7), large}) {
        const Bytes packed = UtilsZip::CompressBytes(bytes);
        EXPECT_TRUE(packed.starts_with("\x1F\x8B"));
        EXPECT_TRUE(UtilsZip::Decompress(packed) == bytes);
        // A single byte missing at the end is enough to refuse the stream, even when the contents
        // are empty.
        EXPECT_THROW(UtilsZip::Decompress(packed.substr(0, packed.size() - 1)), DataError);
    }
    EXPECT_THROW(UtilsZip::Decompress(""), DataError);
    EXPECT_THROW(UtilsZip::Decompress(UtilsZip::CompressBytes(large += '!')), DataError);
}

TEST(CodecTest, PlayerIdsReadBothWays) {
    // Base 64 with the digits first, then capitals, then small letters, so 36 is "a". The largest
    // id has 64 bits, 4 for the leading "F" and 6 for each of the ten "=".
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0"}, {36, "a"}, {63, "="}, {64, "10"}, {UINT64_MAX, "F=========="}};
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(UtilsPlayerId::DecimalToBased(id), text);
        EXPECT_EQ(UtilsPlayerId::BasedToDecimal(text), id);
    }
    // A character that is no digit counts as -1 instead of being refused: 1 * 64 - 1 = 63.
    EXPECT_EQ(UtilsPlayerId::BasedToDecimal("1?"), 63u);
    // Both directions accept bases from 2 to 64; the values here lie just outside.
    for (const uint64_t base : {0, 1, 65}) {
        EXPECT_THROW(UtilsPlayerId::DecimalToBased(5, base), ArgumentError);
        EXPECT_THROW(UtilsPlayerId::BasedToDecimal("5", base), ArgumentError);
    }
}

}  // namespace
}  // namespace MirelSDK
