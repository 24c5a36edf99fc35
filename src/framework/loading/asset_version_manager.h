#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Decides, once in a launch, whether loading has to wait for new content, and downloads it if so.
///
/// A check that is slow or fails is given up on, and the player plays with what is on the device. But once newer
/// content has been seen, or when there is no game yet, the download is forced: this launch and every later one wait
/// for it, and a failure asks the player to try again. So does a check that leaves no game for this build of the app on
/// the device. While there is none, the server's release is taken whatever its number, but never one below a release
/// that has run on this build. Content whose game runs is kept, and played, against an older release, and no release
/// whose game was made for another build is installed: the installed one's bundles are mended instead.
class AssetVersionManager {
public:
    /// Starts the check in the background.
    static void Initialize();
    static void CheckUpdate();

    /// Whether loading must go on waiting. Call it once a frame: it also drives the download and the retry notice.
    static bool WaitDownloading();

    /// Of the running download, from 0 to 1, and its size in bytes. A new check sets both to 0.
    static float Progress();
    static int64_t TotalSize();

private:
    static bool Force();
    static void SetForce(bool force);
    static bool MustSucceed();
    static void GetDownloadSize();
    static void Download();
    static void FollowDownload();
    /// Asks the player to try the check again, with these texts.
    static void PopTry(std::string_view title = "HotUpdating", std::string_view desc = "HotUpdate_nointernetlanguage");
};

}  // namespace Mirel::Framework
