/*
 * Turns the enciphered resource into typed records and then into the list of those in use. `Load`
 * deciphers and parses the text, and `ReadRecord` builds one record for each JSON member that is
 * present. `Instance` keeps the result in the engine's state and shares it with later callers. It
 * does not fill `Configs`: that takes a separate call of `Init` on the loaded object.
 */
#include "sdk/services/service_config.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/text_asset.h"
#include "platform/engine/engine.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/core/utils_log.h"

namespace MirelSDK {

namespace {

// Holds the shared configuration as engine state, in place of a static variable.
struct LoadedServiceConfig {
    std::shared_ptr<ServiceConfig> instance;
};

// Pairs a JSON field name with the text member that receives it. Only `std::string` members fit,
// so `isUse`, a bool, is read separately.
template <class Record>
using OwnFields = std::initializer_list<std::pair<std::string_view, std::string Record::*>>;

// Answers null when the document lacks `member`, which `Init` later reports. `Record` has to be
// named at each call, since the braced field list does not let the compiler deduce it.
template <class Record>
std::shared_ptr<Record> ReadRecord(const JsonNode& document, std::string_view member, OwnFields<Record> fields) {
    const auto node = document.Find(member);
    if (!node) return nullptr;
    // The constructor has already set the default name before the JSON is read over it.
    auto record = std::make_shared<Record>();
    node->Read("name", record->name);
    node->Read("isUse", record->isUse);
    for (const auto& [name, field] : fields) node->Read(name, (*record).*field);
    return record;
}

}  // namespace

std::shared_ptr<ServiceConfig> ServiceConfig::Instance() {
    auto& instance = Engine::Current().State<LoadedServiceConfig>().instance;
    if (!instance) instance = Load();
    return instance;
}

std::shared_ptr<ServiceConfig> ServiceConfig::Load() {
    const auto resource = BuiltInResources::Current().Load<TextAsset>(ResPath);
    if (!resource || resource->Contents().empty()) return nullptr;
    // The text must be deciphered before it can be parsed. The path is passed along to name the
    // document.
    const auto json = JsonNode::Parse(UtilsEncryption::DecodeString(resource->Contents()), std::string(ResPath));

    auto config = std::make_shared<ServiceConfig>();
    // The text given here is the JSON member, which need not equal the service's name: the member
    // "TA" fills a record named "ThinkingAnalytics" by default.
    config->Admob = ReadRecord<ServiceConfigAdmob>(
        json, "Admob",
        {{"appIdIOS", &ServiceConfigAdmob::appIdIOS}, {"appIdAndroid", &ServiceConfigAdmob::appIdAndroid}});
    config->AppsFlyer = ReadRecord<ServiceConfigAppsFlyer>(json, "AppsFlyer",
                                                           {{"devKey", &ServiceConfigAppsFlyer::devKey},
                                                            {"iOSAppID", &ServiceConfigAppsFlyer::iOSAppID},
                                                            {"purchaseId", &ServiceConfigAppsFlyer::purchaseId}});
    config->TA = ReadRecord<ServiceConfigTA>(json, "TA",
                                             {{"appId", &ServiceConfigTA::appId},
                                              {"appIdRelease", &ServiceConfigTA::appIdRelease},
                                              {"serverUrl", &ServiceConfigTA::serverUrl}});
    // Has no fields beyond the common name and `isUse`.
    config->Firebase = ReadRecord<ServiceConfigFirebase>(json, "Firebase", {});
    config->Facebook = ReadRecord<ServiceConfigFacebook>(
        json, "Facebook",
        {{"appId", &ServiceConfigFacebook::appId}, {"clientToken", &ServiceConfigFacebook::clientToken}});
    config->Max =
        ReadRecord<ServiceConfigMax>(json, "Max",
                                     {{"appId", &ServiceConfigMax::appId},
                                      {"interstitialPlaceIOS", &ServiceConfigMax::interstitialPlaceIOS},
                                      {"interstitialPlaceAndroid", &ServiceConfigMax::interstitialPlaceAndroid},
                                      {"rewardedPlaceIOS", &ServiceConfigMax::rewardedPlaceIOS},
                                      {"rewardedPlaceAndroid", &ServiceConfigMax::rewardedPlaceAndroid},
                                      {"bannerPlaceIOS", &ServiceConfigMax::bannerPlaceIOS},
                                      {"bannerPlaceAndroid", &ServiceConfigMax::bannerPlaceAndroid}});
    config->AIHelp = ReadRecord<ServiceConfigAIHelp>(json, "AIHelp",
                                                     {{"appId", &ServiceConfigAIHelp::appId},
                                                      {"domain", &ServiceConfigAIHelp::domain},
                                                      {"appIdIOS", &ServiceConfigAIHelp::appIdIOS},
                                                      {"appIdAndroid", &ServiceConfigAIHelp::appIdAndroid}});
    config->Apt = ReadRecord<ServiceConfigApt>(json, "Apt", {{"appId", &ServiceConfigApt::appId}});
    return config;
}

// The order of the calls is the order of `Configs`, and it also decides which record wins when two
// share a name. A second call on the same object adds nothing as long as the records are
// unchanged, but logs each one in use as a repeat.
void ServiceConfig::Init() {
    _initConfig("Admob", Admob);
    _initConfig("AppsFlyer", AppsFlyer);
    _initConfig("TA", TA);
    _initConfig("Firebase", Firebase);
    _initConfig("Facebook", Facebook);
    _initConfig("Max", Max);
    _initConfig("AIHelp", AIHelp);
    _initConfig("Apt", Apt);
}

void ServiceConfig::_initConfig(std::string_view member, std::shared_ptr<const ServiceConfigBase> record) {
    if (!record) return UtilsLog::E("{0}: the record {1} is missing", ResPath, member);
    // Switched off on purpose, so nothing is logged. Leaving before the name check also means that
    // an unused record never blocks its name for another.
    if (!record->isUse) return;
    // The first record keeps the name. If Facebook and Max were both in use and named "Facebook",
    // Facebook would be listed and Max logged and skipped.
    if (std::ranges::any_of(Configs, [&](const auto& listed) { return listed.first == record->name; })) {
        return UtilsLog::E("{0}: the record {1} repeats the name {2}", ResPath, member, record->name);
    }
    // The name is copied into the list, so changing `record->name` afterwards does not change the
    // entry.
    Configs.emplace_back(record->name, record);
}

}  // namespace MirelSDK
