#pragma once

#include <memory>

namespace Mirel::Platform {
class Engine;
}

namespace Mirel::Sandbox {

class Courier;
class SimulatedAdMediation;
class SimulatedAIHelp;
class SimulatedAppleSignIn;
class SimulatedAppsFlyer;
class SimulatedCrashReporter;
class SimulatedFacebook;
class SimulatedFirebase;
class SimulatedNotifications;
class SimulatedReview;
class SimulatedStore;
class SimulatedThinkingAnalytics;

/// Handles to one run's simulated packages, for whoever wants to steer or watch them.
struct SimulatedPackages {
    std::shared_ptr<Courier> courier;

    std::shared_ptr<SimulatedAppsFlyer> appsFlyer;
    std::shared_ptr<SimulatedThinkingAnalytics> thinkingAnalytics;
    std::shared_ptr<SimulatedFirebase> firebase;
    std::shared_ptr<SimulatedCrashReporter> crashReporter;
    std::shared_ptr<SimulatedFacebook> facebook;
    std::shared_ptr<SimulatedAppleSignIn> apple;
    std::shared_ptr<SimulatedAIHelp> aiHelp;
    std::shared_ptr<SimulatedReview> review;
    std::shared_ptr<SimulatedNotifications> notifications;
    std::shared_ptr<SimulatedAdMediation> adMediation;
    std::shared_ptr<SimulatedStore> store;
};

/// Gives the engine a new stand-in for every outside package. The engine keeps them; do not use them after it has gone.
SimulatedPackages ProvideSimulatedPackages(Platform::Engine& engine);

}  // namespace Mirel::Sandbox
