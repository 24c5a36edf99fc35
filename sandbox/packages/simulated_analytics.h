/*
 * Stands in for four reporting services by writing their calls to one shared file through
 * `Record`. The same call words are used across the classes, such as "user_id" for naming the
 * player and "event" for an event, so that one reader can compare what each service was told.
 * Where an app expects something back, the public fields hold the answer, and it is copied when
 * the request is made. Change such a field before the request, not after it.
 */
#pragma once

#include "platform/packages/apps_flyer_package.h"
#include "platform/packages/crash_reporter.h"
#include "platform/packages/firebase_package.h"
#include "platform/packages/thinking_analytics_package.h"
#include "sandbox/packages/simulated_package.h"

// The packages that only take reports. Each appends what it is told to the analytics file, keys excepted.

namespace Mirel::Sandbox {

/// Answers `Start` with `conversionData`.
class SimulatedAppsFlyer final : public Platform::AppsFlyerPackage, public SimulatedPackage {
public:
    using SimulatedPackage::SimulatedPackage;

    void Init(std::string_view devKey, std::string_view iOSAppId, ConversionListener listener) override;
    // Only stored. `Start` is what calls it, with the value that `deepLink` has at that moment.
    void SetDeepLinkListener(Platform::Callback<const DeepLink&> listener) override { _onDeepLink = listener; }
    void SetCurrencyCode(std::string_view currency) override { Record("currency", currency); }
    void EnableTcfDataCollection() override { Record("enable", "tcf"); }
    void SetCustomerUserId(std::string_view userId) override { Record("user_id", userId); }
    void Start() override;
    // Empty before `Init`, which lets an app that asks too early be noticed.
    std::optional<std::string> DeviceId() const override { return _deviceId; }
    void SendEvent(std::string_view name, const EventValues& values) override;
    void Log(std::string_view topic, std::string_view text) override { Record("log", topic, {{"text", text}}); }

    // The JSON text that the success callback receives as it stands. Replace it before `Start` to
    // play another kind of install.
    std::string conversionData = R"({"af_status": "Organic", "is_first_launch": true})";
    DeepLink deepLink;

private:
    ConversionListener _listener;
    Platform::Callback<const DeepLink&> _onDeepLink;
    std::optional<std::string> _deviceId;
};

// Only `CheckDependencies` looks at `failing`. The instance id and the push token are still
// answered while it is set, and are held back only by `silent`.
class SimulatedFirebase final : public Platform::FirebasePackage, public SimulatedPackage {
public:
    using SimulatedPackage::SimulatedPackage;

    void CheckDependencies(Platform::Callback<Platform::DependencyStatus> done) override;
    void EnableCollection() override { Record("enable", "collection"); }
    void SetConsent(const Consent& consent) override;
    void SetUserId(std::string_view userId) override { Record("user_id", userId); }
    // The id is copied now and delivered later, so a change to `instanceId` in between does not
    // reach this caller.
    void RequestInstanceId(Platform::Callback<const std::string&> done) override { Answer(done, instanceId); }
    /// Of two values under one key the later counts.
    void LogEvent(std::string_view name, std::span<const Platform::Parameter> parameters) override;
    // The listener is answered once and not kept. To play a changed token, set `pushToken` and
    // have the listener registered again.
    void SetPushTokenListener(Platform::Callback<const std::string&> listener) override { Answer(listener, pushToken); }

    std::string instanceId = "sandbox-instance";
    std::string pushToken = "sandbox-push";
};

/// Throws while it is failing.
class SimulatedCrashReporter final : public Platform::CrashReporter, public SimulatedPackage {
public:
    using SimulatedPackage::SimulatedPackage;

    void RecordException(std::string_view message) override { Take("exception", message); }
    void SetUserId(std::string_view userId) override { Take("user_id", userId); }
    // The key travels as a parameter and the name stays empty: key "level" with value "7" is
    // recorded with the parameters {"level":"7"}.
    void SetCustomKey(std::string_view key, std::string_view value) override { Take("custom_key", "", {{key, value}}); }

private:
    // Every report of this class passes through here, so that the check of `failing` stands in one
    // place.
    void Take(std::string_view call, std::string_view name, const Platform::Parameters& parameters = {}) const;
};

/// `Init` throws while it is failing.
class SimulatedThinkingAnalytics final : public Platform::ThinkingAnalyticsPackage, public SimulatedPackage {
public:
    using Parameters = Platform::Parameters;
    using SimulatedPackage::SimulatedPackage;

    void Init(const Settings& settings) override;
    // Recorded under the call word that the other packages use for their user id. Only `Init`
    // checks `failing`, so this and the calls below are recorded regardless.
    void Login(std::string_view accountId) override { Record("user_id", accountId); }
    void Track(std::string_view name, const Parameters& properties) override { Record("event", name, properties); }
    void SetSuperProperties(const Parameters& properties) override { Record("super_properties", "", properties); }
    void UserSet(const Parameters& properties) override { Record("user_set", "", properties); }
    void UserSetOnce(const Parameters& properties) override { Record("user_set_once", "", properties); }
    void UserAdd(const Parameters& properties) override { Record("user_add", "", properties); }
};

}  // namespace Mirel::Sandbox
