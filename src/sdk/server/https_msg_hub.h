#pragma once

#include <concepts>
#include <memory>
#include <queue>
#include <string>
#include <string_view>

#include "platform/base/text.h"
#include "platform/engine/routine.h"
#include "sdk/core/singleton.h"
#include "sdk/protocol/enums.h"
#include "sdk/protocol/messages_fwd.h"

namespace Mirel::Platform {
class HttpsTransfer;
}

namespace MirelSDK {

class MessageHelper;

/// The one way to the game server. Main thread only.
///
///     HttpsMsgHub::Instance().Send<LoadOrdersResponse>(
///         LoadOrdersRequest(),
///         [](const LoadOrdersResponse& response) { ... },
///         [](ErrorCode code, const std::string& text, const LoadOrdersResponse&) { ... });
///
/// Every request ends in exactly one of its callbacks, never inside `Send`: each frame delivers at most one error and
/// then one response. A request that needs the player signed in waits for a sign-in that is under way. None is retried.
class HttpsMsgHub final : public Singleton<HttpsMsgHub> {
public:
    template <class TResponse>
    using OnResponse = std::type_identity_t<Callback<const TResponse&>>;
    /// The response is the server's when the code is; otherwise it is empty.
    template <class TResponse>
    using OnError = std::type_identity_t<Callback<ErrorCode, const std::string&, const TResponse&>>;

    /// `XRequest` goes with `XResponse`; anything else is a `ParameterError`. `onError` may be empty, `onResp` may not.
    /// A code from the server is first announced as `EventServerError`.
    template <std::derived_from<Protocol::Message> TResponse>
    void Send(std::shared_ptr<const Protocol::Message> req, OnResponse<TResponse> onResp,
              OnError<TResponse> onError = nullptr) {
        using Protocol::Message;
        SendPrivate({std::move(req),
                     [onResp](const Message& response) { onResp(dynamic_cast<const TResponse&>(response)); },
                     [onError](ErrorCode code, const std::string& text, const Message& response) {
                         if (onError) onError(code, text, dynamic_cast<const TResponse&>(response));
                     },
                     &TResponse::default_instance()});
    }

    /// The same for a request held by value.
    template <std::derived_from<Protocol::Message> TResponse, std::derived_from<Protocol::Message> TRequest>
    void Send(TRequest req, OnResponse<TResponse> onResp, OnError<TResponse> onError = nullptr) {
        Send<TResponse>(std::make_shared<TRequest>(std::move(req)), std::move(onResp), std::move(onError));
    }

    /// Asks for the server's time and sets the clock by it. The hub does so itself every minute of scaled time.
    void SendHeartBeat();

    /// Whether the network is reachable. The device is asked at most once a frame.
    bool IsConnected();
    const std::string& ServerHost() const;

    /// Drop the callbacks that are waiting for their frame.
    void ClearErrorCallbackQueue() { _errorCallbackQueue = {}; }
    void ClearResponseQueue() { _responseQueue = {}; }

    /// The frame step, which the hub registers with `UtilsTimer` itself.
    void Update(float dt);

protected:
    void InitFirst() override;

private:
    using MessagePtr = std::shared_ptr<const Protocol::Message>;

    struct Call {
        MessagePtr request;
        OnResponse<Protocol::Message> onResponse;
        OnError<Protocol::Message> onError;
        const Protocol::Message* emptyResponse;
        std::string requestTypeName;
    };

    void SendPrivate(Call call);
    Routine RequestTask(Call call);
    Routine Exchange(const Call& call);
    void Conclude(const Call& call, const HttpsTransfer& transfer, const MessageHelper& envelope);
    void OnRequsetError(const Call& call, ErrorCode errorCode, std::string errorMessage, MessagePtr message = nullptr);

    Bytes _secretBytes;
    float _heartBeatTime = 0;
    std::queue<Action> _errorCallbackQueue;
    std::queue<Action> _responseQueue;
    bool _isConnected = false;
    bool _isConnectedDirty = true;
    MessagePtr _tickRequest;
};

}  // namespace MirelSDK
