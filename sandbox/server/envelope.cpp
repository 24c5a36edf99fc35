/*
 * Opens the encrypted envelope of an incoming call and seals the one that goes back. The header is
 * encrypted with the shared secret and says how to read the body, which has a key of its own.
 * `OpenRequest` stores that key in the `ApiRequest`, and `SealReply` needs the same request to
 * encrypt the answer.
 */
#include "sandbox/server/envelope.h"

#include <google/protobuf/message.h>

#include "platform/base/crypto.h"
#include "platform/base/format.h"
#include "sdk/codec/utils_sign.h"
#include "sdk/codec/utils_zip.h"
#include "sdk/protocol/api_setting.h"
#include "sdk/protocol/message_types.h"
#include "sdk/server/message_helper.h"

namespace Mirel::Sandbox {

using namespace MirelSDK;

namespace {

// Positions in the header's list, split at semicolons. Places 3 to 5 are not read, but they count:
// `FieldCount` is 10, and a header of any other length is refused.
enum Field { Mark, Verb, Gzipped, VersionCode = 6, AccessToken, DeviceId, KeyPrefixLength, FieldCount };

// A reply of 1024 bytes still goes out plain; one of 1025 is gzipped.
constexpr size_t LongestUncompressedReply = 1024;

// Path and verb must both match, so a known path with the wrong verb is refused too.
std::string RequestName(std::string_view path, std::string_view verb) {
    for (const auto& [name, api] : APISetting::APIElements()) {
        if (api.uri == path && api.method == verb) return name;
    }
    throw DataError(Format("There is no {0} {1}", verb, path));
}

}  // namespace

ApiRequest OpenRequest(const HttpCall& call, std::string_view secret) {
    const std::string_view header = FindHeader(call.headers, MessageHelper::HeaderName);
    const std::string text = UtilsSign::Decrypt(secret, FromBase64(header));
    const auto fields = Split(text, ';');
    if (fields.size() != FieldCount || fields[Mark] != "p") throw DataError("The header is not an envelope's");
    const auto versionCode = ParseNumber<int32_t>(fields[VersionCode]);
    // A length that is not a number becomes 0 and fails the range check below, which admits 1 to
    // 7.
    const int prefixLength = ParseNumber<int>(fields[KeyPrefixLength]).value_or(0);
    if (!versionCode || prefixLength < 1 || prefixLength > 7) throw DataError("The header has a bad number");

    ApiRequest request{.name = RequestName(call.target, fields[Verb]),
                       .versionCode = *versionCode,
                       .accessToken = std::string(fields[AccessToken]),
                       .deviceId = std::string(fields[DeviceId]),
                       .bodyKey = UtilsSign::GenerateKey(prefixLength, secret, header)};
    // Decryption comes before decompression, because the gzipped bytes are what was encrypted.
    Bytes body = UtilsSign::Decrypt(request.bodyKey, call.body);
    if (fields[Gzipped] == "1") body = UtilsZip::Decompress(body);
    auto message = Protocol::NewMessage(request.name);
    if (!message->ParseFromString(body)) throw DataError("The body is not a " + request.name);
    request.message = std::move(message);
    return request;
}

// The header's first field tells the client whether to decompress the body. The size is measured
// before compression.
HttpAnswer SealReply(const ApiReply& reply, const ApiRequest& request, std::string_view secret) {
    const bool gzipped = reply.response.size() > LongestUncompressedReply;
    const std::string header = Format("{0};{1};{2}", gzipped ? "1" : "0", static_cast<int>(reply.code), reply.code);
    return {
        .headers = {{std::string(MessageHelper::HeaderName), ToBase64(UtilsSign::Encrypt(secret, header))}},
        .body = UtilsSign::Encrypt(request.bodyKey, gzipped ? UtilsZip::CompressBytes(reply.response) : reply.response),
    };
}

}  // namespace Mirel::Sandbox
