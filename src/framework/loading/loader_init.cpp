#include "framework/loading/loader_init.h"

#include "framework/analytics/bi.h"
#include "framework/loading/asset_version_manager.h"
#include "framework/loading/ui_loading_bi.h"
#include "platform/content/content_updater.h"
#include "platform/packages/debug_console.h"
#include "sdk/core/utils_time.h"
#include "sdk/device/utils_native.h"
#include "sdk/hubs/hubs.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/standard_sections.h"
#include "sdk/services/service_apps_flyer.h"
#include "sdk/services/service_hub.h"
#include "sdk/services/service_max.h"

namespace Mirel::Framework {

namespace {

constexpr float AttributionWaitSeconds = 3;

bool MediationIsReady() {
    const auto& mediation = ServiceHub::Instance().ServiceMax;
    return !mediation || mediation->Initialise;
}

bool AttributionHasAnswered() {
    const auto& attribution = ServiceHub::Instance().ServiceAppsFlyer;
    return !attribution || attribution->InitFinished;
}

}  // namespace

Routine LoaderInit::LoadingCoroutine() {
    ContentUpdater::Current().SetLogging(false);
    AssetVersionManager::Initialize();
    UtilsTime::Init();
    if (auto* console = Engine::Current().Find<DebugConsole>()) console->SetTriggerEnabled(false);
    co_await Advance(0.01f);

    Profile::ProfileHub::Instance().Init(Profile::CreateStandardSections());
    co_await Advance(0.01f);

    // The game can be played without the services, but not without its save, or the purchase and ad hubs that it
    // calls: those failing end in the notice that the game could not be started.
    Guarded([] { ServiceHub::Instance().Init(); });
    ServiceHub::Instance().TrackEventMarket("af_app_opened");
    ServiceHub::Instance().TrackEventMarket("loading_start");
    UILoadingBI::Instance()->SetStep(LoadingStep::StartUp);
    co_await Advance(0.01f);

    Hubs::Instance().Init();
    co_await Advance(0.01f);

    co_await Until([this] {
        innerProgress += 0.002f;
        return MediationIsReady();
    });

    float timeElapsed = 0;
    co_await Until([this, &timeElapsed] {
        innerProgress += 0.002f;
        timeElapsed += Engine::Current().DeltaTime();
        return AttributionHasAnswered() || timeElapsed > AttributionWaitSeconds;
    });

    Guarded([] { UtilsNative::InitAdId([] { ServiceHub::Instance().InitProperty(); }); });
    co_await Advance(0.01f);

    BI::Init();
    co_await FillAndFinish();
}

}  // namespace Mirel::Framework
