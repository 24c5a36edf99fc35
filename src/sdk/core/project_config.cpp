/*
 * Loads the build's settings from JSON and keeps one mutable record for the run. Instance returns
 * the record the engine already holds; otherwise it loads one, registers its secrets with the log
 * and hands it to the engine.
 */
#include "sdk/core/project_config.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/base/json.h"
#include "platform/content/built_in_resources.h"
#include "platform/engine/engine.h"
#include "sdk/core/utils_log.h"

namespace MirelSDK {

// Decode reads exactly the fields listed here, each under its own name, so a new setting must be
// added to this list or it keeps its default.
BOOST_DESCRIBE_STRUCT(ProjectConfig, (),
                      (version, appIdAndroid, appIdIOS, apiUrlRelease, apiSecretRelease, apiTimeoutRelease,
                       resUrlRelease, apiUrlDebug, apiSecretDebug, apiTimeoutDebug, resUrlDebug, EncryptKey,
                       AndroidKeyStoreUseConfiguration, AndroidKeyStorePath, AndroidKeyStorePass, AndroidKeyStoreAlias,
                       AndroidKeyStoreAliasPass, DebugBuildAppBundle, ReleaseBuildAppBundle, iOSAddPushNotification,
                       iOSAddSignInWithApple, iOSAddGameCenter, kUserPermissionLoginToken, kUserPermissionBasicInfo,
                       kUserPermissionPublish, kUserPermissionFriendList, EmailURL, UpdateURL, PrivacyPolicyURL,
                       TermofUseURL))

std::shared_ptr<ProjectConfig> ProjectConfig::Decode(AssetFile file) {
    const JsonNode record = JsonNode::Parse(file.bytes, file.path);
    auto config = std::make_shared<ProjectConfig>();
    using Members = boost::describe::describe_members<ProjectConfig, boost::describe::mod_public>;
    // Walks the described members at compile time, pairing each name with its member pointer.
    boost::mp11::mp_for_each<Members>([&](auto member) { record.Read(member.name, *config.*member.pointer); });
    return config;
}

ProjectConfig& ProjectConfig::Instance() {
    Engine& engine = Engine::Current();
    if (auto* loaded = engine.Find<ProjectConfig>()) return *loaded;

    const auto config = BuiltInResources::Current().Require<ProjectConfig>(ResPath);
    // Concealed before the record is provided, so callers cannot log these values ahead of their
    // registration.
    for (const auto* secret : {&config->apiSecretRelease, &config->apiSecretDebug, &config->EncryptKey}) {
        UtilsLog::Conceal(*secret);
    }
    // From here on the Find above succeeds, so changes made through SetAPISecret last as long as
    // the engine holds the record.
    engine.Provide<ProjectConfig>(config);
    return *config;
}

void ProjectConfig::SetAPISecret(std::string secret) {
    // Must come before the move, which leaves secret without a dependable value. Only the set
    // chosen by version changes: under DEBUG, apiSecretRelease stays as it was.
    UtilsLog::Conceal(secret);
    (IsRelease() ? apiSecretRelease : apiSecretDebug) = std::move(secret);
}

}  // namespace MirelSDK
