/*
 * Plays an ad mediation's part by answering the callbacks registered for each format. Load puts an
 * ad unit's id into _loaded and Show takes it out again, so a second show needs another load.
 */
#include "sandbox/packages/simulated_ad_mediation.h"

namespace Mirel::Sandbox {

using namespace Platform;

namespace {

MediatedAd AdOf(AdFormat format, const std::string& adUnitId, const std::string& placement = "") {
    const char* name = format == AdFormat::Rewarded ? "REWARDED" : format == AdFormat::Banner ? "BANNER" : "INTER";
    return {adUnitId, "Sandbox Network", "sandbox-placement", placement, name, 0.01};
}

}  // namespace

void SimulatedAdMediation::Initialize(const std::string&, Callback<const MediationConfiguration&> onInitialized) {
    _onInitialized = std::move(onInitialized);
    FinishConsentFlow();
}

void SimulatedAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    ++loadRequests[adUnitId];
    if (failing) return Answer(_callbacks[format].loadFailed, {"No fill", 204, "The sandbox has no ad"});
    Later([this, format, adUnitId] {
        // Marked before the callback, so a listener that asks IsReady at once gets true.
        _loaded.insert(adUnitId);
        CallBack(_callbacks[format].loaded, AdOf(format, adUnitId));
    });
}

void SimulatedAdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    const AdCallbacks& on = _callbacks[format];
    const MediatedAd ad = AdOf(format, adUnitId, placement);
    // The erase runs before the flag is looked at, so a display that fails through failing uses up
    // the loaded ad too.
    if (_loaded.erase(adUnitId) == 0 || failing) return Answer(on.displayFailed, ad);

    Answer(on.displayed, ad);
    Answer(on.revenuePaid, ad);
    if (playerClicks) Answer(on.clicked, ad);
    // Closing early leaves out only the reward; the ad still counts as displayed and paid, and
    // hidden still comes last.
    if (format == AdFormat::Rewarded && !playerClosesEarly) Answer(on.rewardReceived, ad);
    Answer(on.hidden, ad);
}

void SimulatedAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition, Color) {
    if (failing) return;
    Later([this, adUnitId] { CallBack(_callbacks[AdFormat::Banner].revenuePaid, AdOf(AdFormat::Banner, adUnitId)); });
}

}  // namespace Mirel::Sandbox
