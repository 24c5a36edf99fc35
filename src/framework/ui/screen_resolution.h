#pragma once

#include <optional>
#include <vector>

#include "platform/base/numbers.h"
#include "platform/device/screen.h"
#include "platform/engine/asset.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// The size for which views are authored in one orientation.
struct ScreenResolutionInfo {
    ScreenOrientation Orientation = ScreenOrientation::LandscapeLeft;
    Vector2 canvasSize{1920, 1080};

    float GetScreenScale() const { return DivideOr(canvasSize.x, canvasSize.y); }
};

/// The app's screen profiles: {"resolutionInfos": [{"Orientation": "Portrait", "canvasSize": [1080, 1920]}]}.
class ScreenResolutionAsset final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".json"};
    static std::shared_ptr<ScreenResolutionAsset> Decode(AssetFile file);

    std::vector<ScreenResolutionInfo> resolutionInfos;
};

/// The screen profile that the layer canvases follow.
class ScreenResolution {
public:
    /// Makes the orientation's profile active. When there is none it logs that, changes nothing and answers false.
    static bool Init(ScreenOrientation orientation);

    /// None until `Init` has succeeded.
    static std::optional<ScreenResolutionInfo> ActiveScreenResolutionInfo();
    /// That of the active profile; landscape left until there is one.
    static ScreenOrientation Orientation();
};

}  // namespace Mirel::Framework
