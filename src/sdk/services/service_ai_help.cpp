#include "sdk/services/service_ai_help.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/packages/ai_help_package.h"
#include "platform/packages/parameters.h"
#include "sdk/services/on_main_thread.h"

namespace MirelSDK {

namespace {

AIHelpPackage& Package() { return Engine::Current().Require<AIHelpPackage>(); }

}  // namespace

void ServiceAIHelp::Init(Config config) {
    Initialise = false;
    const auto* record = KeepConfig<ServiceConfigAIHelp>(std::move(config), "config AIHelp is null. please check");
    if (!record) return;
    LogEnable = true;
    Package().Init(
        record->domain, record->appIdAndroid,
        {OnMainThread(this, &ServiceAIHelp::OnInitialized), OnMainThread(this, &ServiceAIHelp::OnMessageArrival),
         OnMainThread(this, &ServiceAIHelp::OnUnreadTaskCount)});
    L(" appId:{0}", record->appId);
}

void ServiceAIHelp::Update(float /*timeDelta*/) {
    if (const auto userId = _playerId.TakeChange()) SetUserId(*userId);
}

void ServiceAIHelp::SetUserId(const std::string& userId) {
    L(" Set userID {0}", userId);
    Package().Login(userId);
    RefreshMessage();
    Initialise = true;
}

void ServiceAIHelp::ShowConversation() { Package().Show("E001"); }

void ServiceAIHelp::RefreshMessage() { Package().FetchUnreadCounts(); }

void ServiceAIHelp::UpdatePushToken(std::string_view pushToken) {
    if (!pushToken.empty()) Package().SetFirebasePushToken(pushToken);
}

void ServiceAIHelp::OnInitialized(const std::string& message) {
    L("ServiceAIHelp.Init Success ----> Msg : {0}", message);
}

void ServiceAIHelp::OnMessageArrival(const std::string& message) {
    try {
        const auto members = JsonNode::Parse(message, "The message event").As<Parameters>();
        const ParameterValue* member = members.Find("msgCount");
        if (const auto count = member ? ParseNumber<int>(member->ToString()) : std::nullopt) {
            _unreadMessageCount = std::max(0, *count);
            L("更新未读消息数量为: {0}", _unreadMessageCount);
        } else {
            E("MessageArrival 回调内容不完整或格式错误: {0}", message);
        }
    } catch (const DataError& error) {
        E("MessageArrival 回调解析异常: {0}", error.what());
    }
    L("ServiceAIHelp Unread Msg Count ----> Msg : {0}", message);
}

void ServiceAIHelp::OnUnreadTaskCount(const std::string& message) {
    L("ServiceAIHelp Unread Task Count ----> Msg : {0}", message);
}

}  // namespace MirelSDK
