#include "sdk/server/https_msg_hub.h"

#include <algorithm>

#include "platform/net/https_client.h"
#include "proto/others.pb.h"
#include "sdk/core/project_config.h"
#include "sdk/core/utils_log.h"
#include "sdk/core/utils_time.h"
#include "sdk/core/utils_timer.h"
#include "sdk/device/utils_device.h"
#include "sdk/events/events.h"
#include "sdk/events/server_events.h"
#include "sdk/protocol/api_setting.h"
#include "sdk/protocol/message_types.h"
#include "sdk/server/message_helper.h"
#include "sdk/server/sign_in_state.h"

namespace MirelSDK {

using enum ErrorCode;

namespace {

constexpr std::string_view TAG = "[Https]";
constexpr float HEART_BEAT_INTERVAL = 60;
constexpr int NotModified = 304;

void RunOldest(std::queue<Action>& queue) {
    if (queue.empty()) return;
    const Action oldest = std::move(queue.front());
    queue.pop();
    oldest.CallHeld();
}

LoginState CurrentLoginState() { return SignInState::Current().state; }

// Counted in frames, so that time spent in the background does not use it up.
Routine WaitForSignIn(int seconds) {
    const int64_t budget = int64_t{Engine::Current().TargetFrameRate()} * seconds;
    for (int64_t frames = 0; frames <= budget && CurrentLoginState() != LoginState::HasLogin; ++frames) {
        co_await NextFrame();
    }
}

std::shared_ptr<HttpsTransfer> Post(std::string url, const Protocol::Message& message, MessageHelper& envelope,
                                    int timeoutSeconds) {
    Bytes body = envelope.Serialize(message);
    return HttpsClient::Current().Start({
        .method = HttpMethod::Post,
        .url = std::move(url),
        .headers = {{"content-type", "application/octet-stream"},
                    {"User-Agent", UtilsDevice::GetUserAgent()},
                    {std::string(MessageHelper::HeaderName), envelope.EntryptedHeader()}},
        .body = std::move(body),
        .timeoutSeconds = static_cast<float>(timeoutSeconds),
    });
}

}  // namespace

void HttpsMsgHub::InitFirst() {
    _tickRequest = std::make_shared<Protocol::TickRequest>();
    UtilsTimer::Instance().AddDelegate({this, &HttpsMsgHub::Update});
    _secretBytes = ProjectConfig::Instance().APISecret();
}

void HttpsMsgHub::Update(float dt) {
    _isConnectedDirty = true;
    _heartBeatTime += dt;
    if (_heartBeatTime > HEART_BEAT_INTERVAL) {
        _heartBeatTime = 0;
        SendHeartBeat();
    }
    RunOldest(_errorCallbackQueue);
    RunOldest(_responseQueue);
}

bool HttpsMsgHub::IsConnected() {
    if (std::exchange(_isConnectedDirty, false)) _isConnected = UtilsDevice::IsNetworkAvailable();
    return _isConnected;
}

const std::string& HttpsMsgHub::ServerHost() const { return ProjectConfig::Instance().APIUrl(); }

void HttpsMsgHub::SendHeartBeat() {
    using Protocol::TickResponse;
    UtilsEvent::Send(EventStartHeartBeat());
    Send<TickResponse>(
        _tickRequest,
        [](const TickResponse& response) {
            if (response.server_ts() != 0) UtilsTime::SyncServerTime(response.server_ts());
            UtilsEvent::Send(EventHeartBeat());
            UtilsLog::L("[Https] HeartBeat Success");
        },
        [](ErrorCode code, const std::string& text, const TickResponse&) {
            UtilsLog::L("{0} HeartBeat error,code={1},msg={2}", TAG, code, text);
        });
}

void HttpsMsgHub::SendPrivate(Call call) {
    if (!call.request) return OnRequsetError(call, ParameterError, "请求不能为null");
    const std::string& request = Protocol::NameOf(*call.request);
    const std::string& response = Protocol::NameOf(*call.emptyResponse);
    if (!request.ends_with("Request")) return OnRequsetError(call, ParameterError, "请求类型不对,必须以Request结尾");

    call.requestTypeName = request;
    if (!response.ends_with("Response")) {
        return OnRequsetError(call, ParameterError, "返回类型不对,必须以Response结尾" + response);
    }
    if (ReplaceAll(request, "Request", "") != ReplaceAll(response, "Response", "")) {
        return OnRequsetError(call, ParameterError, "类型不配对,request类型和response的类型前缀名必须相同," + response);
    }
    if (!APISetting::APIElements().contains(request))
        return OnRequsetError(call, ApiNotExistsError, "不支持的请求类型");
    UtilsTimer::Instance().StartRoutine(RequestTask(std::move(call)));
}

Routine HttpsMsgHub::RequestTask(Call call) {
    try {
        co_await Exchange(call);
    } catch (...) {
        OnRequsetError(call, UnknownError, DescribeCurrentException());
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the routine that awaits this owns the call.
Routine HttpsMsgHub::Exchange(const Call& call) {
    if (!IsConnected()) co_return OnRequsetError(call, NetworkError, "Bad network");
    const APIElement& api = APISetting::APIElements().at(call.requestTypeName);
    const int timeout = std::max(ProjectConfig::Instance().APITimeout(), api.timeout);

    if (!api.noAuth) {
        if (CurrentLoginState() == LoginState::NoLogin) co_return OnRequsetError(call, TokenExpireError, "Must login");
        co_await WaitForSignIn(timeout);
        if (CurrentLoginState() != LoginState::HasLogin) {
            co_return OnRequsetError(call, HttpTimeoutError, "Login timeout");
        }
    }

    // Sealed only now, to carry the token that the sign-in brought.
    MessageHelper envelope(_secretBytes);
    const auto transfer = Post(ServerHost() + api.uri, *call.request, envelope, timeout);
    co_await Until([&] { return transfer->IsDone(); });
    Conclude(call, *transfer, envelope);
}

void HttpsMsgHub::Conclude(const Call& call, const HttpsTransfer& transfer, const MessageHelper& envelope) {
    if (transfer.State() == HttpsState::Error) {
        return OnRequsetError(call, UnknownError, transfer.ErrorText().empty() ? "Http error" : transfer.ErrorText());
    }
    if (transfer.State() == HttpsState::Aborted) return OnRequsetError(call, HttpError, "Aborted");
    if (transfer.State() == HttpsState::TimedOut) return OnRequsetError(call, HttpTimeoutError, "Timeout");
    if (transfer.Status() == 0) return OnRequsetError(call, HttpError, "Response is null");
    if (!transfer.Succeeded() && transfer.Status() != NotModified) {
        return OnRequsetError(call, HttpError, ToText(transfer.Status()));
    }

    const ResponseInfo info = envelope.Deserialize(transfer.Body(), transfer.Header(MessageHelper::HeaderName));
    if (info.ErrorCode == Success) {
        _responseQueue.emplace([onResponse = call.onResponse, message = info.Message] { onResponse(*message); });
        return;
    }
    UtilsEvent::Send(EventServerError(info.ErrorCode, info.ErrorMessage));
    OnRequsetError(call, info.ErrorCode, info.ErrorMessage, info.Message);
}

void HttpsMsgHub::OnRequsetError(const Call& call, ErrorCode errorCode, std::string errorMessage, MessagePtr message) {
    UtilsLog::W("{0}{1}请求失败,错误码:{2},错误信息:{3}", TAG, call.requestTypeName, errorCode, errorMessage);
    _errorCallbackQueue.emplace([call, errorCode, text = std::move(errorMessage), message = std::move(message)] {
        call.onError(errorCode, text, message ? *message : *call.emptyResponse);
    });
}

}  // namespace MirelSDK
