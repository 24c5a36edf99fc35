/*
 * Defines the service names and one settings record for each configured service. Each record
 * starts with a default name from `ServiceDefine`, and `ServiceConfig` then fills it from JSON and
 * lists it under the name it ends up with. Services receive a record as a pointer to the base and
 * cast it back to their own type, so each service has a distinct type even where it adds no
 * fields.
 */
#pragma once

#include <string>
#include <string_view>

namespace MirelSDK {

/// The names of services. Not every one has a service behind it.
struct ServiceDefine {
    static constexpr std::string_view Admob = "Admob";
    static constexpr std::string_view Adjust = "Adjust";
    static constexpr std::string_view AppsFlyer = "AppsFlyer";
    static constexpr std::string_view Facebook = "Facebook";
    // Has the same text as `Facebook`, so a lookup by either finds the same entry.
    static constexpr std::string_view FacebookData = "Facebook";
    static constexpr std::string_view Firebase = "Firebase";
    static constexpr std::string_view Max = "Max";
    static constexpr std::string_view MSSDK = "MSSDK";
    static constexpr std::string_view Apple = "Apple";
    // The text differs from the identifier, as it does for `TA`. Lookups in the configuration list
    // go by the text.
    static constexpr std::string_view Apt = "AndroidPerformanceTuner";
    static constexpr std::string_view AIHelp = "AIHelp";
    static constexpr std::string_view TA = "ThinkingAnalytics";
    static constexpr std::string_view TASDK = "TASDK";
};

/// The settings of one service, stored as JSON under these field names.
struct ServiceConfigBase {
    // Makes the type polymorphic, which the `dynamic_cast` in `ServiceBase::KeepConfig` needs.
    virtual ~ServiceConfigBase() = default;

    std::string name;  ///< Decides which service gets the record.
    // A new record counts as in use. False keeps it out of `ServiceConfig::Configs`.
    bool isUse = true;

protected:
    // Protected, so only a derived record can be created, and each has to supply a default name.
    explicit ServiceConfigBase(std::string_view defaultName) : name(defaultName) {}
};

struct ServiceConfigAdmob final : ServiceConfigBase {
    ServiceConfigAdmob() : ServiceConfigBase(ServiceDefine::Admob) {}

    std::string appIdIOS;
    std::string appIdAndroid;
};

struct ServiceConfigAppsFlyer final : ServiceConfigBase {
    ServiceConfigAppsFlyer() : ServiceConfigBase(ServiceDefine::AppsFlyer) {}

    // Knows the single key "purchase", matched exactly: "Purchase" or any other key gives an empty
    // text.
    std::string GetValue(std::string_view key) const { return key == "purchase" ? purchaseId : ""; }
    // Gives an empty text for every number.
    std::string GetTrackerToken(int /*n*/) const { return ""; }

    std::string devKey;
    std::string iOSAppID;
    std::string purchaseId;
};

struct ServiceConfigTA final : ServiceConfigBase {
    ServiceConfigTA() : ServiceConfigBase(ServiceDefine::TA) {}

    std::string appId;
    std::string appIdRelease;  ///< The one that every build uses.
    std::string serverUrl;
};

// Empty, yet needed as a type: a service that asks `KeepConfig` for this record gets null for any
// other kind.
struct ServiceConfigFirebase final : ServiceConfigBase {
    ServiceConfigFirebase() : ServiceConfigBase(ServiceDefine::Firebase) {}
};

struct ServiceConfigFacebook final : ServiceConfigBase {
    ServiceConfigFacebook() : ServiceConfigBase(ServiceDefine::Facebook) {}

    std::string appId;
    std::string clientToken;
};

// Three ad formats with one id for each of two platforms make six ad unit ids. The record only
// stores them and does not choose by platform.
struct ServiceConfigMax final : ServiceConfigBase {
    ServiceConfigMax() : ServiceConfigBase(ServiceDefine::Max) {}

    std::string appId;  ///< The SDK key. The rest are ad unit ids.
    std::string interstitialPlaceIOS;
    std::string interstitialPlaceAndroid;
    std::string rewardedPlaceIOS;
    std::string rewardedPlaceAndroid;
    std::string bannerPlaceIOS;
    std::string bannerPlaceAndroid;
};

// The general `appId` and the two platform ids are separate fields, and none is filled from
// another here.
struct ServiceConfigAIHelp final : ServiceConfigBase {
    ServiceConfigAIHelp() : ServiceConfigBase(ServiceDefine::AIHelp) {}

    std::string appId;
    std::string domain;
    std::string appIdIOS;
    std::string appIdAndroid;
};

// Read from the JSON member "Apt", but named "AndroidPerformanceTuner" unless the JSON gives
// another name.
struct ServiceConfigApt final : ServiceConfigBase {
    ServiceConfigApt() : ServiceConfigBase(ServiceDefine::Apt) {}

    std::string appId;
};

}  // namespace MirelSDK
