#include "sdk/server/utils_app_update.h"

#include <algorithm>

#include <boost/json/value.hpp>

#include "proto/others.pb.h"
#include "sdk/core/utils_log.h"
#include "sdk/device/utils_native.h"
#include "sdk/server/https_msg_hub.h"

namespace MirelSDK {

using Protocol::LoadConfigResponse;

namespace {

struct UpdateState {
    NativeVersionStatus versionStatus = NativeVersionStatus::Newest;
};

UpdateState& State() { return Engine::Current().State<UpdateState>(); }

// The setting is typed in by hand, so 130 and "130" mean the same, as do true and "True". A number that cannot be read
// counts as none, as a word would, so that the check still reports what it has found.
std::string TextOf(const JsonNode& object, std::string_view name) {
    const auto member = object.Find(name);
    if (!member) return "";
    if (member->IsText()) return ToLower(Trim(member->As<std::string>()));
    if (member->IsNumber()) {
        try {
            return ToText(member->As<double>());
        } catch (const DataError&) {
            return "";
        }
    }
    return member->Value() == true ? "true" : "";
}

std::optional<JsonNode> FindRecommendation(const std::string& config) {
    try {
        const JsonNode recommendation = JsonNode::Parse(config, "recommendVer").At("gg");
        if (!recommendation.IsObject()) recommendation.Fail("expected an object");
        return recommendation;
    } catch (const DataError& error) {
        UtilsLog::W("VersionManager {0}", error.what());
        return std::nullopt;
    }
}

void OnRecommendation(const std::string& config, int32_t localVersionCode) {
    UtilsLog::L("VersionManager key:gg str: {0}", config);
    const auto recommendation = FindRecommendation(config);
    if (!recommendation) return;

    NativeVersionStatus& status = State().versionStatus;
    if (localVersionCode < ParseNumber<int32_t>(TextOf(*recommendation, "build")).value_or(0)) {
        const bool force = TextOf(*recommendation, "force") == "true";
        status = std::max(status, force ? NativeVersionStatus::Force : NativeVersionStatus::Suggested);
    }
    UtilsEvent::Send(EventCheckUpdate(EventCheckUpdate::CHECK_UPDATE_EVENT_TYPE_FINISH, status, recommendation));
}

}  // namespace

void UtilsAppUpdate::SyncAppVersionUpdateInfo() {
    Protocol::LoadConfigRequest request;
    request.set_config_key("recommendVer");
    HttpsMsgHub::Instance().Send<LoadConfigResponse>(
        std::move(request),
        [localVersionCode = UtilsNative::AndroidVersionCode()](const LoadConfigResponse& response) {
            OnRecommendation(response.config().config_str(), localVersionCode);
        },
        [](ErrorCode code, const std::string& text, const LoadConfigResponse&) {
            UtilsLog::L("VersionManager error,code={0},msg={1},status={2}", code, text, versionStatus());
        });
}

NativeVersionStatus UtilsAppUpdate::versionStatus() { return State().versionStatus; }

}  // namespace MirelSDK
