#pragma once

#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/geometry.h"
#include "platform/media/ease.h"

namespace Mirel::Platform {

/// The values that one field of one component takes over time.
struct AnimationCurve {
    struct Key {
        float time = 0;
        Vector4 value{0};
        Ease ease = Ease::Linear;  ///< On the way to this key.
    };

    Vector4 ValueAt(float time) const;

    std::string path;       ///< From the animated object; empty for that object itself.
    std::string component;  ///< A class name. "Transform" stands for any kind of transform.
    std::string field;
    bool stepped = false;   ///< Holds each value until the next key.
    std::vector<Key> keys;  ///< In order of time, and at least one.
};

/// Keys on numeric fields of an object and those below it.
///
///     {"length": 0.3, "loop": false, "curves": [
///       {"path": "Root", "component": "Transform", "field": "localScale", "stepped": false, "keys": [
///         {"time": 0, "value": [0, 0, 1]}, {"time": 0.3, "value": [1, 1, 1], "ease": "OutBack"}]}]}
///
/// A value is a number, an array of up to four, or a colour. Without a length the clip ends at its last key.
class AnimationClip final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".anim"};
    static std::shared_ptr<AnimationClip> Decode(AssetFile file);

    explicit AnimationClip(const JsonNode& node);

    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    const std::vector<AnimationCurve>& Curves() const { return _curves; }

    /// The moment of the clip that shows `time` seconds from its start: wrapped when it loops, otherwise clamped.
    float MomentAt(float time) const;

private:
    std::vector<AnimationCurve> _curves;
    float _length = 0;
    bool _loops = false;
};

}  // namespace Mirel::Platform
