#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "sdk/core/prelude.h"
#include "sdk/services/service_config_records.h"

namespace MirelSDK {

/// The keys and ids of the outside services: one enciphered JSON object among the built-in resources, with a member
/// for each record below. Main thread only.
class ServiceConfig {
public:
    static constexpr std::string_view ResPath = "Config/ServiceConfig";

    /// The configuration of this run. Until a `Load` has succeeded, each call tries one.
    static std::shared_ptr<ServiceConfig> Instance();

    /// Null when the resource is missing or empty. Throws `DataError` when it does not decipher or parse.
    static std::shared_ptr<ServiceConfig> Load();

    /// Lists the records that are in use. One that is missing or repeats a name is logged and skipped.
    void Init();

    // Null where the JSON has no such member.
    std::shared_ptr<ServiceConfigAdmob> Admob;
    std::shared_ptr<ServiceConfigAppsFlyer> AppsFlyer;
    std::shared_ptr<ServiceConfigTA> TA;
    std::shared_ptr<ServiceConfigFirebase> Firebase;
    std::shared_ptr<ServiceConfigFacebook> Facebook;
    std::shared_ptr<ServiceConfigMax> Max;
    std::shared_ptr<ServiceConfigAIHelp> AIHelp;
    std::shared_ptr<ServiceConfigApt> Apt;

    /// The listed records by name, in the order above.
    std::vector<std::pair<std::string, std::shared_ptr<const ServiceConfigBase>>> Configs;

private:
    void _initConfig(std::string_view member, std::shared_ptr<const ServiceConfigBase> record);
};

}  // namespace MirelSDK
