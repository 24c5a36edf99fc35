#pragma once

#include <gmock/gmock.h>

#include "sandbox/packages/simulated_ad_mediation.h"
#include "sdk/services/service_hub.h"
#include "tests/sdk/profile/player_device.h"
#include "tests/support/analytics_log.h"

namespace MirelSDK {

/// A device with a loaded profile, whose ad mediation never answers and so starts no other service.
struct ServicesFixture : testing::Test {
    ServicesFixture() { app.packages.adMediation->silent = true; }

    static ServiceHub& Hub() { return ServiceHub::Instance(); }

    /// Creates the services, lets Firebase get ready, and forgets what all that reported.
    void Start() {
        Hub().Init();
        Settle();
        Told();
    }

    /// Long enough for a package to answer, and for the answer to be handed over.
    void Settle() { app.StepFrames(5); }

    /// What one package has been told since the last call, without its name; or else all of them, with their names.
    Texts Told(std::string_view package = {}) const {
        Texts lines = TakeAnalyticsLines(app, package);
        for (std::string& line : lines) line.erase(0, package.empty() ? 0 : package.size() + 1);
        return lines;
    }

    PlayerDevice app;
};

}  // namespace MirelSDK
