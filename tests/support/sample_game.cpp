/*
 * Feeds the sample game's packed content to a TestApp, launches the real app on it and reads the
 * outcome back from the app's own singletons, so a launch comes before IsInGame and Coins.
 */
#include "tests/support/sample_game.h"

#include "app/launch.h"
#include "framework/loading/loading_manager.h"
#include "platform/base/files.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/records/profile_player_info.h"
#include "tests/support/test_pointer.h"
#include "tools/packer/pack.h"

namespace Mirel::Testing {

ContentFiles SampleContent() {
    ContentFiles files = Packer::GameAssets(Platform::ReadFile(BuildFolder() / "lib/libsample_game.so"));
    // merge leaves an entry that is already there, so on an equal path the sample game's asset
    // wins.
    files.merge(Packer::ReadAssetFiles(SourceFolder() / "assets/content"));
    return files;
}

void StartApp(TestApp& app) {
    app.Relaunch();
    App::Launch();
}

bool IsInGame() { return FindActive("SamplePanel") && !Framework::LoadingManager::Instance().IsLoading(); }

int Coins() {
    using namespace MirelSDK::Profile;
    const auto coins =
        ProfileHub::Instance().GetProfile<ProfilePlayerInfo>()->ItemDataDic->GetValueOrDefault(ITEMID::COIN);
    // A profile without a coin entry counts as 0.
    return coins ? coins->Count.Get() : 0;
}

}  // namespace Mirel::Testing
