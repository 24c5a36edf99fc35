#include "sdk/server/message_helper.h"

#include <random>

#include <google/protobuf/message.h>

#include "platform/base/crypto.h"
#include "platform/base/format.h"
#include "platform/base/utf8.h"
#include "sdk/codec/utils_sign.h"
#include "sdk/codec/utils_zip.h"
#include "sdk/core/project_config.h"
#include "sdk/device/utils_device.h"
#include "sdk/device/utils_native.h"
#include "sdk/protocol/api_setting.h"
#include "sdk/protocol/message_types.h"
#include "sdk/server/sign_in_state.h"

namespace MirelSDK {

namespace {

constexpr size_t COMPRESS_FLAG_INDEX = 0;
constexpr size_t ERROR_CODE_INDEX = 1;
constexpr size_t ERROR_MESSAGE_INDEX = 2;

constexpr size_t LongestUncompressedBody = 1024;

int DrawKeyPrefixLength() {
    std::random_device source;
    return std::uniform_int_distribution(1, 7)(source);
}

}  // namespace

Bytes MessageHelper::Serialize(const Protocol::Message& message) {
    const std::string& name = Protocol::NameOf(message);
    const auto row = APISetting::APIElements().find(name);
    if (row == APISetting::APIElements().end()) throw ArgumentError(name + " is not in the API table");
    const APIElement& api = row->second;

    Bytes body = message.SerializeAsString();
    const bool compressed = api.isCompress && body.size() > LongestUncompressedBody;
    if (compressed) body = UtilsZip::CompressBytes(body);

    const int n = DrawKeyPrefixLength();
    const std::string header =
        Format("p;{0};{1};1;{2};{3};{4};{5};{6};{7}", api.method, compressed ? "1" : "0", UtilsDevice::GetPlatform(),
               UtilsDevice::GetAppVersion(), UtilsNative::AndroidVersionCode(),
               SignInState::Current().accessToken.value_or(""), UtilsDevice::GetDeviceUniqueId(), n);
    _entrptedHeader = ToBase64(UtilsSign::Encrypt(_serverSecretBytes, header));
    _messageSecret = UtilsSign::GenerateKey(n, ProjectConfig::Instance().APISecret(), _entrptedHeader);
    _requestTypeName = name;
    return UtilsSign::Encrypt(_messageSecret, body);
}

ResponseInfo MessageHelper::Deserialize(ByteView data, std::string_view header) const {
    if (_requestTypeName.empty()) throw StateError("An answer cannot be opened before its request is serialised");
    ResponseInfo info;
    Bytes body = UtilsSign::Decrypt(_messageSecret, data);

    // The text reaches events, callbacks, logs and analytics, so what is not UTF-8 in it goes no further.
    const std::string text = ToValidUtf8(UtilsSign::Decrypt(_serverSecretBytes, FromBase64(header)));
    if (!text.empty()) {
        const auto fields = Split(text, ';');
        if (fields.size() <= ERROR_MESSAGE_INDEX) throw DataError("The answer's header has too few fields");
        if (const auto code = ParseNumber<int32_t>(Trim(fields[ERROR_CODE_INDEX]))) info.ErrorCode = ErrorCode{*code};
        if (!fields[ERROR_MESSAGE_INDEX].empty()) info.ErrorMessage = fields[ERROR_MESSAGE_INDEX];
        if (fields[COMPRESS_FLAG_INDEX] != "0" && !body.empty()) body = UtilsZip::Decompress(body);
    }

    const std::string responseName = ReplaceAll(_requestTypeName, "Request", "Response");
    auto response = Protocol::NewMessage(responseName);
    if (!response->ParseFromString(body)) throw DataError("The answer's body is not a " + responseName);
    info.Message = std::move(response);
    return info;
}

}  // namespace MirelSDK
