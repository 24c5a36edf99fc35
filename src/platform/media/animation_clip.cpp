/*
 * Reads clips from JSON and works out a curve's value at a given time. Numbers, arrays and colours
 * all become four floats, so one interpolation serves them all. Reading refuses curves with no
 * keys or with keys out of order, and ValueAt relies on both.
 */
#include "platform/media/animation_clip.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/base/numbers.h"

namespace Mirel::Platform {

namespace {

Vector4 ReadValue(const JsonNode& node) {
    if (node.IsText()) {
        const auto color = node.As<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    auto numbers = node.IsArray() ? node.As<std::vector<float>>() : std::vector{node.As<float>()};
    if (numbers.size() > 4) node.Fail("expected at most four numbers");
    // Missing numbers become 0, so [1, 1, 1] is held as (1, 1, 1, 0).
    numbers.resize(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

AnimationCurve ReadCurve(const JsonNode& node) {
    AnimationCurve curve{.component = node.At("component").As<std::string>(),
                         .field = node.At("field").As<std::string>()};
    node.Read("path", curve.path);
    node.Read("stepped", curve.stepped);
    for (const JsonNode& item : node.At("keys").Items()) {
        AnimationCurve::Key key{item.At("time").As<float>(), ReadValue(item.At("value"))};
        item.Read("ease", key.ease);
        // The first key is compared with 0, so negative times fail. Equal times pass and make a
        // jump.
        if (key.time < (curve.keys.empty() ? 0 : curve.keys.back().time)) item.Fail("the key is out of order");
        curve.keys.push_back(key);
    }
    if (curve.keys.empty()) node.Fail("a curve needs a key");
    return curve;
}

}  // namespace

Vector4 AnimationCurve::ValueAt(float time) const {
    // Finds the first key later than the time. With keys at 0 and 0.3, time 0.1 lies a third of
    // the way, before easing.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || stepped) return last.value;
    return glm::mix(last.value, next->value, Eased(next->ease, DivideOr(time - last.time, next->time - last.time)));
}

std::shared_ptr<AnimationClip> AnimationClip::Decode(AssetFile file) {
    return std::make_shared<AnimationClip>(JsonNode::Parse(file.bytes, file.path));
}

AnimationClip::AnimationClip(const JsonNode& node) {
    if (const auto curves = node.Find("curves")) {
        for (const JsonNode& curve : curves->Items()) _curves.push_back(ReadCurve(curve));
    }
    for (const AnimationCurve& curve : _curves) _length = std::max(_length, curve.keys.back().time);
    node.Read("length", _length);
    node.Read("loop", _loops);
    if (_length < 0) node.Fail("the length is negative");
}

float AnimationClip::MomentAt(float time) const {
    // A length of 0 must not reach the division below.
    if (!_loops || _length == 0) return std::clamp(time, 0.0f, _length);
    // Rounding down also wraps negative times: with length 2, 5 gives 1 and -0.5 gives 1.5.
    return time - _length * std::floor(time / _length);
}

}  // namespace Mirel::Platform
