/*
 * Protects stored values with one AES cipher, which is built from the configured key and held in
 * the current engine's state, so all calls share it; the string forms add Base64 around the byte
 * forms.
 */
#include "sdk/codec/utils_encryption.h"

#include "platform/base/crypto.h"
#include "platform/engine/engine.h"
#include "sdk/core/project_config.h"

namespace MirelSDK {

namespace {

struct LocalProtection {
    AesEcb cipher{ProjectConfig::Instance().EncryptKey};
};

AesEcb& Cipher() { return Engine::Current().State<LocalProtection>().cipher; }

}  // namespace

// Touching the cipher builds it early, so a key of the wrong length throws here.
void UtilsEncryption::TryInit() { Cipher(); }

Bytes UtilsEncryption::ToProtectBytes(ByteView input) { return Cipher().Encrypt(input); }
Bytes UtilsEncryption::DecodeBytes(ByteView input) { return Cipher().Decrypt(input); }

std::string UtilsEncryption::ToProtectString(std::string_view input) {
    return input.empty() ? "" : ToBase64(ToProtectBytes(input));
}

std::string UtilsEncryption::DecodeString(std::string_view input) {
    return input.empty() ? "" : DecodeBytes(FromBase64(input));
}

}  // namespace MirelSDK
