#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/geometry.h"

namespace Mirel::Platform {

/// The finish of what is drawn with it: {"tint": "#FFE0A0", "outlineColor": "#402000", "outlineWidth": 0.06}. Every
/// member may be left out.
class Material final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".material"};
    static std::shared_ptr<Material> Decode(AssetFile file);

    Color tint;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;  ///< Around letters, as a fraction of the font size.
};

}  // namespace Mirel::Platform
