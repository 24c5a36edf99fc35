#include "sandbox/packages/simulated_packages.h"

#include "platform/engine/engine.h"
#include "sandbox/packages/courier.h"
#include "sandbox/packages/simulated_ad_mediation.h"
#include "sandbox/packages/simulated_analytics.h"
#include "sandbox/packages/simulated_notifications.h"
#include "sandbox/packages/simulated_sign_in.h"
#include "sandbox/packages/simulated_store.h"
#include "sandbox/packages/simulated_support.h"

namespace Mirel::Sandbox {

using namespace Platform;

SimulatedPackages ProvideSimulatedPackages(Engine& engine) {
    SimulatedPackages all{.courier = std::make_shared<Courier>()};
    // The type to build is deduced from the handle, so each line below names only the interface.
    // The object is stored in `all` and also returned for `Provide`, so the engine and the caller
    // steer the same instance. The courier must already be in `all`.
    const auto make = [&]<class Simulated>(std::shared_ptr<Simulated>& handle, std::string name) {
        return handle = std::make_shared<Simulated>(std::move(name), engine, all.courier);
    };
    // The text is the name under which the package's lines appear in the analytics file.
    engine.Provide<AppsFlyerPackage>(make(all.appsFlyer, "AppsFlyer"));
    engine.Provide<ThinkingAnalyticsPackage>(make(all.thinkingAnalytics, "ThinkingAnalytics"));
    engine.Provide<FirebasePackage>(make(all.firebase, "Firebase"));
    engine.Provide<CrashReporter>(make(all.crashReporter, "Crashlytics"));
    engine.Provide<FacebookPackage>(make(all.facebook, "Facebook"));
    engine.Provide<AppleSignInPackage>(make(all.apple, "Apple"));
    engine.Provide<AIHelpPackage>(make(all.aiHelp, "AIHelp"));
    engine.Provide<ReviewPackage>(make(all.review, "Review"));
    engine.Provide<NotificationCenter>(make(all.notifications, "Notifications"));
    engine.Provide<AdMediation>(make(all.adMediation, "Max"));
    engine.Provide<Store>(make(all.store, "Store"));
    return all;
}

}  // namespace Mirel::Sandbox
