/*
 * Turns the JSON object of names and durations into a list, which is searched from the front, so
 * the first match wins.
 */
#include "platform/media/skeleton_data.h"

#include <algorithm>

#include "platform/base/json.h"

namespace Mirel::Platform {

std::shared_ptr<SkeletonData> SkeletonData::Decode(AssetFile file) {
    auto data = std::make_shared<SkeletonData>();
    for (const auto& [name, duration] : JsonNode::Parse(file.bytes, file.path).At("animations").Members()) {
        // Zero is accepted, and such an animation completes the first time it is advanced.
        if (duration.As<float>() < 0) duration.Fail("the duration is negative");
        data->_animations.push_back({name, duration.As<float>()});
    }
    return data;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(_animations, name, &Animation::name);
    return found == _animations.end() ? nullptr : &*found;
}

}  // namespace Mirel::Platform
