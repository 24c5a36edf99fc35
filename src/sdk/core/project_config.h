#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/enum.hpp>

#include "platform/engine/asset.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

enum class VersionStatus { RELEASE, DEBUG };
BOOST_DESCRIBE_ENUM(VersionStatus, RELEASE, DEBUG)

/// The settings of one build, shipped as JSON under these field names. It has a release and a debug set of server
/// settings; `version` selects the debug set unless it is `RELEASE`.
class ProjectConfig final : public Asset {
public:
    static constexpr std::string_view ResPath = "Config/ProjectConfig";
    static constexpr std::string_view Extensions[] = {".json"};
    static std::shared_ptr<ProjectConfig> Decode(AssetFile file);

    /// The record of this run. Throws `DataError` while it is missing or malformed.
    static ProjectConfig& Instance();

    const std::string& AppId() const { return appIdAndroid; }
    const std::string& APIUrl() const { return IsRelease() ? apiUrlRelease : apiUrlDebug; }
    const std::string& APISecret() const { return IsRelease() ? apiSecretRelease : apiSecretDebug; }
    void SetAPISecret(std::string secret);
    int32_t APITimeout() const { return IsRelease() ? apiTimeoutRelease : apiTimeoutDebug; }
    const std::string& ResUrl() const { return IsRelease() ? resUrlRelease : resUrlDebug; }
    bool BuildAppBundle() const { return IsRelease() ? ReleaseBuildAppBundle : DebugBuildAppBundle; }

    VersionStatus version = VersionStatus::DEBUG;
    std::string appIdAndroid;
    std::string appIdIOS;

    std::string apiUrlRelease;
    std::string apiSecretRelease;
    int32_t apiTimeoutRelease = 15;  ///< Seconds.
    std::string resUrlRelease;

    std::string apiUrlDebug;
    std::string apiSecretDebug;
    int32_t apiTimeoutDebug = 15;
    std::string resUrlDebug;

    std::string EncryptKey;  ///< Protects stored values; 16, 24 or 32 bytes.

    // For the tools that package the app.
    bool AndroidKeyStoreUseConfiguration = false;
    std::string AndroidKeyStorePath;
    std::string AndroidKeyStorePass;
    std::string AndroidKeyStoreAlias;
    std::string AndroidKeyStoreAliasPass;
    bool DebugBuildAppBundle = false;
    bool ReleaseBuildAppBundle = false;
    bool iOSAddPushNotification = false;
    bool iOSAddSignInWithApple = false;
    bool iOSAddGameCenter = false;

    // What a Facebook sign-in asks for.
    bool kUserPermissionLoginToken = true;
    bool kUserPermissionBasicInfo = true;
    bool kUserPermissionPublish = false;
    bool kUserPermissionFriendList = false;

    std::string EmailURL;
    std::string UpdateURL;  ///< The app's page in the store.
    std::string PrivacyPolicyURL;
    std::string TermofUseURL;

private:
    bool IsRelease() const { return version == VersionStatus::RELEASE; }
};

}  // namespace MirelSDK
