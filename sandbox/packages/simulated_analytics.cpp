/*
 * Turns reports into lines of the analytics file and plays back the answers these packages owe the
 * app: attribution data, a deep link and the dependency check. Answers go through `Answer`, so
 * they arrive after the requesting call has returned. `failing` is read when the request is made;
 * AppsFlyer and Firebase then answer with a failure, while the other two throw.
 */
#include "sandbox/packages/simulated_analytics.h"

namespace Mirel::Sandbox {

using namespace Platform;

void SimulatedAppsFlyer::Init(std::string_view /*devKey*/, std::string_view /*iOSAppId*/, ConversionListener listener) {
    _listener = std::move(listener);
    // `DeviceId` has no value until this has run.
    _deviceId = "sandbox-attribution-id";
}

void SimulatedAppsFlyer::Start() {
    // Written even when the start is about to fail.
    Record("start", "");
    if (failing) return Answer(_listener.onConversionDataFail, "The attribution server did not answer");
    // The listeners are copied here, so both must be set before `Start`. A failed start sends no
    // deep link.
    Answer(_onDeepLink, deepLink);
    Answer(_listener.onConversionDataSuccess, conversionData);
}

void SimulatedAppsFlyer::SendEvent(std::string_view name, const EventValues& values) {
    Parameters parameters;
    for (const auto& [key, value] : values) parameters.Set(key, value);
    Record("event", name, parameters);
}

void SimulatedFirebase::CheckDependencies(Callback<DependencyStatus> done) {
    Answer(std::move(done), failing ? DependencyStatus::Unavailable : DependencyStatus::Available);
}

void SimulatedFirebase::SetConsent(const Consent& consent) {
    Record("consent", "",
           {{"ad_storage", consent.adStorage},
            {"analytics_storage", consent.analyticsStorage},
            {"ad_user_data", consent.adUserData},
            {"ad_personalization", consent.adPersonalization}});
}

void SimulatedFirebase::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    Parameters merged;
    for (const auto& [key, value] : parameters) merged.Set(key, value);
    Record("event", name, merged);
}

void SimulatedCrashReporter::Take(std::string_view call, std::string_view name, const Parameters& parameters) const {
    // Throws before `Record`, so a refused report leaves no line.
    if (failing) throw StateError("The crash reporter is not available");
    Record(call, name, parameters);
}

void SimulatedThinkingAnalytics::Init(const Settings& settings) {
    if (failing) throw StateError("The analytics package is not available");
    Record("start", settings.serverUrl,
           {{"logs", settings.logs},
            {"automatic_events", settings.automaticEvents},
            {"shares_with_appsflyer", settings.sharesWithAppsFlyer}});
}

}  // namespace Mirel::Sandbox
