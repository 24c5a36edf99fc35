#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/fields.h"
#include "platform/media/animation_clip.h"

namespace Mirel::Platform {

/// Mixes clips and writes the outcome to the fields that they drive.
///
/// A clip's curves find their fields when it is first added, and those that find none are left out. From then on
/// nothing is searched or allocated.
class Pose {
public:
    /// Lays that moment of the clip over what was added before, with a `weight` from 0 to 1. A field that nothing
    /// before it drives takes the clip's value in full.
    void Add(Transform& root, const std::shared_ptr<AnimationClip>& clip, float moment, float weight);

    /// Writes all that was added, then tells each component once, and starts afresh.
    void Apply();

private:
    struct Channel {
        Ref<Component> component;
        Field field;
        std::optional<Vector4> value;
    };

    std::optional<size_t> ChannelFor(Transform& root, const AnimationCurve& curve);

    std::vector<Channel> _channels;
    std::map<std::shared_ptr<AnimationClip>, std::vector<std::optional<size_t>>> _channelsOfCurves;
    std::vector<Ref<Component>> _changed;
    bool _applying = false;
};

}  // namespace Mirel::Platform
