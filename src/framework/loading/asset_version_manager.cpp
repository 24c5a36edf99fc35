/*
 * Checks for newer content and tells loading, frame by frame, whether to keep waiting. The
 * updater's callbacks record their results in one shared state, and WaitDownloading acts on it: it
 * waits for a running check, lets a failure pass or offers a retry, and drives the download after
 * a success. A flag in the preferences makes the update mandatory and carries that over to later
 * launches. A retry starts again from CheckUpdate, which resets the check's state.
 */
#include "framework/loading/asset_version_manager.h"

#include "framework/dialogs/ui_notice_panel.h"
#include "framework/loading/hot_update_load.h"
#include "framework/locale/locale_manager.h"
#include "platform/base/format.h"
#include "platform/content/content_updater.h"
#include "platform/device/preferences.h"
#include "platform/engine/engine.h"
#include "sdk/core/project_config.h"
#include "sdk/device/utils_native.h"

namespace Mirel::Framework {

namespace {

constexpr std::string_view ForceKey = "NeedDowningVersion";
constexpr float CheckPatienceSeconds = 1.5f;

std::string AddressOf(std::string_view file) {
    // No slash is put between the base URL and the platform name, so the base has to bring its
    // own.
    return Format("{0}{1}/{2}/{3}", ContentUpdater::Current().BaseUrl(), ContentPlatformName,
                  UtilsNative::AndroidVersionName(), file);
}

// Created on first use, which also installs the updater's two hooks; Initialize itself does not
// touch it, but CheckUpdate does before it asks for a version.
struct UpdateState {
    UpdateState() {
        ContentUpdater::Current().SetAddressHook(&AddressOf);
        ContentUpdater::Current().SetGameCheck(&HotUpdateLoad::IsGameIn);
    }

    float Progress = 0;
    int64_t TotalSize = 0;
    float CheckStartTime = 0;
    OperationStatus CheckStatus = OperationStatus::Idle;
    OperationStatus DownloadStatus = OperationStatus::Idle;
    SizeQuery GetDownloadSizeOperation;
    std::shared_ptr<const ContentOperation> DownloadFilesOperation;
    bool HasGame = false;      // The content on the device could be played.
    bool Waiting = false;      // For the player to answer the retry notice.
    bool Interrupted = false;  // Loading has gone on without this check.
};

UpdateState& State() { return Engine::Current().State<UpdateState>(); }

void FailCheck() { State().CheckStatus = OperationStatus::Failed; }

}  // namespace

void AssetVersionManager::Initialize() {
    ContentUpdater::Current().Initialize([](const ContentOperation&) { CheckUpdate(); });
}

void AssetVersionManager::CheckUpdate() {
    UpdateState& state = State();
    ContentUpdater::Current().SetBaseUrl(ProjectConfig::Instance().ResUrl());
    state.Progress = 0;
    state.TotalSize = 0;
    state.CheckStartTime = Engine::Current().Time();
    state.CheckStatus = OperationStatus::Processing;
    state.Interrupted = false;
    // Sampled once for the whole check, and MustSucceed goes by this value until FollowDownload or
    // a new check changes it.
    state.HasGame = HotUpdateLoad::IsGameInstalled();

    const auto checked = [](const VersionCheck& check) {
        if (!check.Succeeded()) return FailCheck();
        // Even with nothing offered, the size query still runs, and its answer settles the check.
        if (check.downloadSize <= 0) return GetDownloadSize();
        // A release that was refused for its game is no reason to wait, unless it has been packed again.
        if (!check.refused) SetForce(true);
        // Loading has moved on, so the manifest is left alone. A flag set just above stays in the
        // preferences and makes the next launch wait.
        if (State().Interrupted) return FailCheck();
        // One that was refused before is fetched without waiting for it, and nothing may change under a game that has
        // started meanwhile.
        ContentUpdater::Current().DownloadManifest(check, [](const ContentOperation& manifest) {
            // Asked again, because loading may have given up while the manifest was on its way.
            manifest.Succeeded() && !State().Interrupted ? GetDownloadSize() : FailCheck();
        });
    };
    ContentUpdater::Current().CheckVersion(checked,
                                           state.HasGame ? InstalledRelease::Usable : InstalledRelease::Unusable);
}

bool AssetVersionManager::WaitDownloading() {
    UpdateState& state = State();
    // The failed status remains while the notice is open, so without this test every frame would
    // open another one.
    if (state.Waiting) return true;
    switch (state.CheckStatus) {
        case OperationStatus::Processing:
            // An optional check that began at 10.0 is still waited for at 11.5 and given up on at
            // 11.6; a mandatory one has no limit.
            if (MustSucceed() || Engine::Current().Time() - state.CheckStartTime <= CheckPatienceSeconds) return true;
            // Tells the callbacks of the abandoned check not to fetch or follow a manifest.
            state.Interrupted = true;
            return false;
        case OperationStatus::Failed:
            if (!MustSucceed()) return false;
            PopTry();
            return true;
        case OperationStatus::Succeeded:
            // After a successful query the flag means that there are bytes to fetch.
            // FollowDownload clears it when they have arrived, and the next frame falls through to
            // the test for a game.
            if (Force()) {
                FollowDownload();
                return true;
            }
            if (HotUpdateLoad::IsGameInstalled()) return false;
            // The server may still offer only what it packed for an earlier build of the app.
            LogError("The content on the device holds no game made for this build of the app");
            PopTry("common_notice", "game_loadFailed");
            return true;
        // No check has begun yet, so loading waits for the first one.
        case OperationStatus::Idle:
            break;
    }
    return true;
}

float AssetVersionManager::Progress() { return State().Progress; }
int64_t AssetVersionManager::TotalSize() { return State().TotalSize; }

bool AssetVersionManager::Force() { return Preferences::Current().GetInt(ForceKey) == 1; }

void AssetVersionManager::SetForce(bool force) {
    Preferences::Current().SetInt(ForceKey, force ? 1 : 0);
    // Flushed at once, so the decision does not depend on a later save.
    Preferences::Current().Flush();
}

// Without a game on the device there is nothing to play on with.
bool AssetVersionManager::MustSucceed() { return Force() || !State().HasGame; }

void AssetVersionManager::GetDownloadSize() {
    ContentUpdater::Current().QuerySize([](const SizeQuery& query) {
        UpdateState& state = State();
        state.GetDownloadSizeOperation = query;
        state.CheckStatus = query.status;
        // A failed query leaves the flag alone, so an update that was mandatory before still is.
        if (!query.Succeeded()) return;
        state.TotalSize = query.downloadSize;
        // This overrides what the version check assumed: a size of 0 clears the flag and lets
        // loading go on, while a single byte makes it wait.
        SetForce(state.TotalSize > 0);
        // Null makes FollowDownload start a new download instead of following the one from an
        // earlier check.
        state.DownloadFilesOperation = nullptr;
    });
}

void AssetVersionManager::Download() {
    UpdateState& state = State();
    // Set before the call, so that a status reported during it would not be overwritten.
    state.DownloadStatus = OperationStatus::Processing;
    state.DownloadFilesOperation = ContentUpdater::Current().Download(
        std::move(state.GetDownloadSizeOperation),
        [](const ContentOperation& download) { State().DownloadStatus = download.status; });
}

void AssetVersionManager::FollowDownload() {
    UpdateState& state = State();
    // The first frame starts the download, and later frames only follow it.
    if (!state.DownloadFilesOperation) Download();
    if (state.DownloadStatus == OperationStatus::Processing) {
        state.Progress = state.DownloadFilesOperation->progress;
    } else if (state.DownloadStatus == OperationStatus::Failed) {
        PopTry();
    } else {
        SetForce(false);
        // The release that arrived may have been refused for its game, which leaves the installed one, whose own
        // bundles may want mending.
        if (HotUpdateLoad::IsGameInstalled()) return;
        // The flag has just been cleared, so this is what keeps MustSucceed true and stops the new
        // query from being dropped after 1.5 seconds.
        state.HasGame = false;
        // Leaves the succeeded state, so WaitDownloading waits for the new query instead of acting
        // on the old result.
        state.CheckStatus = OperationStatus::Processing;
        GetDownloadSize();
    }
}

void AssetVersionManager::PopTry(std::string_view title, std::string_view desc) {
    const auto retry = [] {
        // Lowered first, so that WaitDownloading follows the new check from the next frame on.
        State().Waiting = false;
        CheckUpdate();
    };
    State().Waiting = true;
    UINoticePanel::Open({.title = LoadingText(title),
                         .desc = LoadingText(desc),
                         .cancelEnable = false,
                         .closeEnable = false,
                         .okCb = retry,
                         .okText = LoadingText("HotUpdate_retry"),
                         .loadingWaits = true});
}

}  // namespace Mirel::Framework
