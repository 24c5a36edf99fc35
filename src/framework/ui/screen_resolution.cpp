/*
 * Picks the screen profile for an orientation from a JSON asset and keeps it in the engine's
 * state, where the canvases read it. `Init` must succeed before there is a profile to read; until
 * then the readers get an empty optional or the default orientation.
 */
#include "framework/ui/screen_resolution.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/content/built_in_resources.h"
#include "sdk/core/utils_log.h"

namespace Mirel::Framework {

namespace {

constexpr std::string_view ProfilesPath = "Common/ScreenResolutionAsset";

struct ActiveProfile {
    std::optional<ScreenResolutionInfo> info;
};

}  // namespace

static void FromJson(const JsonNode& node, ScreenResolutionInfo& into) {
    node.Read("Orientation", into.Orientation);
    node.Read("canvasSize", into.canvasSize);
}

std::shared_ptr<ScreenResolutionAsset> ScreenResolutionAsset::Decode(AssetFile file) {
    auto asset = std::make_shared<ScreenResolutionAsset>();
    JsonNode::Parse(file.bytes, file.path).Read("resolutionInfos", asset->resolutionInfos);
    return asset;
}

bool ScreenResolution::Init(ScreenOrientation orientation) {
    const auto asset = BuiltInResources::Current().Load<ScreenResolutionAsset>(ProfilesPath);
    if (!asset) {
        LogError(Format("asset not exist: {0}", ProfilesPath));
        return false;
    }
    // The match is exact and the first one wins: a request for landscape right is not met by a
    // landscape left entry.
    const auto found = std::ranges::find(asset->resolutionInfos, orientation, &ScreenResolutionInfo::Orientation);
    if (found == asset->resolutionInfos.end()) {
        LogError(Format("the orientation \"{0}\" cannot be found in resolutionInfos!", orientation));
        return false;
    }
    // Stores a copy, so the profile does not depend on the asset staying loaded. Both failures
    // return before this, which leaves an earlier profile active.
    Engine::Current().State<ActiveProfile>().info = *found;
    UtilsLog::L("Active Screen Resolution: {0} - ({1}x{2})", orientation, found->canvasSize.x, found->canvasSize.y);
    return true;
}

std::optional<ScreenResolutionInfo> ScreenResolution::ActiveScreenResolutionInfo() {
    return Engine::Current().State<ActiveProfile>().info;
}

ScreenOrientation ScreenResolution::Orientation() {
    // The fallback is the default of `ScreenResolutionInfo::Orientation`, so changing that default
    // changes this answer too.
    return ActiveScreenResolutionInfo().value_or(ScreenResolutionInfo{}).Orientation;
}

}  // namespace Mirel::Framework
