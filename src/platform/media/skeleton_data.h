#pragma once

#include <vector>

#include "platform/engine/asset.h"

namespace Mirel::Platform {

/// A figure's animations, with their durations in seconds: {"animations": {"idle": 1.5, "wave": 0.8}}.
class SkeletonData final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".skeleton"};
    static std::shared_ptr<SkeletonData> Decode(AssetFile file);

    struct Animation {
        std::string name;
        float duration = 0;
    };

    /// Null when there is none of that name.
    const Animation* FindAnimation(std::string_view name) const;

private:
    std::vector<Animation> _animations;
};

}  // namespace Mirel::Platform
